// Nothing stands in any more: the map browser lives in dos/map_browser.cpp.
#include "dos/stand_ins.h"

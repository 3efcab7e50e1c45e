#pragma once
#include <string>

// Minutes as "%2d:%2d" hours and minutes, blank-padded: 65 -> " 1: 5". The minutes are rounded
// half to even first.
std::string FormatMinutes(double minutes);

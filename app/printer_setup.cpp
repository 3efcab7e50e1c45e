// The printer set-up command: the platform's printer dialog on the program's one printer. The
// printer chosen there is the one every later print goes to, the map (mnuNyomtatClick) and the
// route list (TUtvonalForm::btnListaClick) alike, since both print through PrinterService.
#include "app/main_form.h"

void TMainForm::mnuNyomtatBeallitasClick() { services_.Printer->RunPrinterSetup(); }

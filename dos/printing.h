#pragma once
// Printing on an 8-pin ESC/P dot-matrix printer, raw bytes on the printer port. The map is a
// hard copy of the screen turned a quarter turn counter-clockwise (the screen's width runs down
// the paper, its right edge at the top); the route list is drawn page by page on the screen and
// its list area copied band by band, unturned. A band is 8 dots high: one ESC K single-density
// bit image, one byte per column with the top pin in the most significant bit, then a carriage
// return and a 24/216 inch line feed. A dot prints wherever the screen pixel is not 0.
//
// The readiness test is a bell. Any other write that fails, or that the printer does not take
// within its time-out (printer_port.h), stops the print there (PrinterFailed):
// the bands already sent are harmless, and RunPrint shows the failure note and lets the program
// go on, so a printer that jams never costs the user the run or its settings.
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "platform/dos/printer_port.h"

struct DosProgram;

// The printer of the run: ZOMADOS_PRINTER, opened at the first use and kept open. While it waits
// for the printer it polls the console, so the end of input ends the wait and the print.
PrinterPort& DosPrinter();

// Sends a bell without stopping on an error: true when the write reports no error.
bool PrinterReady(PrinterPort& printer);

// The note box in the middle of the screen in the user-interface language: the request to put
// paper in, or (failed) the failure note; waits for a key (one key already waiting is discarded
// first) and restores the screen under the box and the drawing colour.
void PrinterMessage(const DosProgram& program, bool failed);

// PrinterReady then PrinterMessage: true when the printer answered and the user pressed the key
// after the request for paper, i.e. when the print is to go ahead.
bool PrepareToPrint(const DosProgram& program, PrinterPort& printer);

// A printer write failed in the middle of a print.
class PrinterFailed : public std::runtime_error {
 public:
  PrinterFailed() : std::runtime_error("the printer stopped taking data") {}
};

// Runs one print (calls to the Print functions below); when a write fails, the print stops, the
// failure note is shown and false comes back.
bool RunPrint(const DosProgram& program, const std::function<void()>& print);

// The rotated hard copy of the whole screen width (screen columns 0..639); screen rows outside
// y1..y2 print blank. x1 and x2 do not narrow the copy. No form feed. Throws PrinterFailed.
void PrintScreenFull(PrinterPort& printer, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The same for the right half of the screen (screen columns 312..631).
void PrintScreenHalf(PrinterPort& printer, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// A form feed (0C).
void PrintFormFeed(PrinterPort& printer);

// The route list printout of entryCount entries: the header bands, the pages (drawPage(k) draws
// entries k .. k + PageRows - 1 into the cleared list area), two pages a sheet, the total line
// and a form feed. The screen keeps the last printed page.
void PrintRouteList(PrinterPort& printer, int entryCount, const std::function<void(int first)>& drawPage);

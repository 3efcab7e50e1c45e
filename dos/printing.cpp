#include "dos/printing.h"

#include <array>
#include <string>
#include <vector>

#include "dos/dos_program.h"
#include "dos/route_list.h"
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"

namespace {

constexpr uint8_t Esc = 0x1B, CarriageReturn = 0x0D, FormFeed = 0x0C, Bell = 0x07;

// The notes, code page 1250 bytes, by user-interface language 1..4.
struct PrinterNote {
  const char* PutPaperIn;
  const char* Failed;
};
constexpr std::array<PrinterNote, 4> PrinterNotes = {{
    {"Puneti h\x8Crtie \x8Cn imprimanta ! <enter>", "    Imprimare nereusita ! <enter>"},
    {"Tegyen pap\xA1rt a nyomtat\xA2"
     "ba ! <enter>",
     "   Sikertelen nyomtat\xA0s ! <enter>"},
    {"Bitte Papier in den Drucker ! <enter>", "  Drucker nicht gefunden ! <enter>"},
    {"Vlo\xD1te papier do tla\xB5iame   ! <enter>", "  Bez\xA3spe\xC9na tla\xB5        ! <enter>"},
}};

void Send(PrinterPort& printer, std::span<const uint8_t> bytes) {
  if (!printer.Write(bytes)) throw PrinterFailed();
}

void SendLineFeed(PrinterPort& printer) {
  // 24/216 inch equals 8/72 inch, the height of 8 pins spaced 1/72 inch, so consecutive bands join
  // without a gap.
  const uint8_t feed[] = {Esc, 'J', 24};
  Send(printer, feed);
}

// ESC K with the column count, the columns, carriage return and line feed.
void SendBand(PrinterPort& printer, const std::vector<uint8_t>& columns) {
  // The count goes out low byte first: 480 columns are 0x01E0, sent as E0 01.
  const auto count = static_cast<uint16_t>(columns.size());
  std::vector<uint8_t> bytes = {Esc, 'K', static_cast<uint8_t>(count & 0xFF), static_cast<uint8_t>(count >> 8)};
  bytes.insert(bytes.end(), columns.begin(), columns.end());
  bytes.push_back(CarriageReturn);
  Send(printer, bytes);
  SendLineFeed(printer);
}

// Bands of 8 screen columns (band b: columns 8b..8b + 7) from firstBand down to lastBand, each
// printed as one byte per screen row with the band's rightmost column as the top pin.
void PrintRotated(PrinterPort& printer, int firstBand, int lastBand, int32_t y1, int32_t y2) {
  SetViewPort(0, 0, MaxX, MaxY, true);
  SendLineFeed(printer);
  std::vector<uint8_t> columns(static_cast<size_t>(MaxY + 1));
  for (int b = firstBand; b >= lastBand; --b) {
    for (int32_t r = 0; r <= MaxY; ++r) {
      uint8_t byte = 0;
      // Rows outside y1..y2 still send a zero byte, so the band keeps its length and the picture
      // its place across the paper.
      if (r >= y1 && r <= y2) {
        for (int j = 0; j < 8; ++j) {
          // Column 8b + 7 sets 0x80, the top pin, and column 8b sets 0x01.
          if (GetPixel(8 * b + j, r) != 0) byte |= static_cast<uint8_t>(1u << j);
        }
      }
      columns[static_cast<size_t>(r)] = byte;
    }
    SendBand(printer, columns);
  }
}

// Unturned bands (band n: screen rows 8n..8n + 7, the top row the top pin), 480 columns each,
// dots only in the columns left..right.
void PrintBands(PrinterPort& printer, int firstBand, int lastBand, int32_t left, int32_t right) {
  std::vector<uint8_t> columns(static_cast<size_t>(MaxY + 1));
  for (int n = firstBand; n <= lastBand; ++n) {
    for (int32_t c = 0; c <= MaxY; ++c) {
      uint8_t byte = 0;
      if (c >= left && c <= right) {
        for (int j = 0; j < 8; ++j) {
          // The bit order is the reverse of PrintRotated's: j = 0, the upper row, gives 0x80.
          if (GetPixel(c, 8 * n + j) != 0) byte |= static_cast<uint8_t>(0x80u >> j);
        }
      }
      columns[static_cast<size_t>(c)] = byte;
    }
    SendBand(printer, columns);
  }
}

}  // namespace

PrinterPort& DosPrinter() {
  static PrinterPort printer = [] {
    PrinterPort port = PrinterPort::FromEnvironment();
    // While the printer keeps the program waiting the window stays drawn, and closing it or a
    // signal ends the run (the poll throws through the print).
    port.WhileWaiting([] {
      if (ConsoleAttached()) TheConsole().Poll();
    });
    return port;
  }();
  return printer;
}

bool PrinterReady(PrinterPort& printer) { return printer.Ready(); }

void PrinterMessage(const DosProgram& program, bool failed) {
  const int32_t x1 = MaxX / 2 - 150, y1 = MaxY / 2 - 10, x2 = MaxX / 2 + 150, y2 = MaxY / 2 + 10;
  std::vector<uint8_t> saved(ImageSize(x1, y1, x2, y2));
  GetImage(x1, y1, x2, y2, saved);
  const uint8_t colour = GetColor();
  const FillSettings fill = GetFillSettings();
  SetFillStyle(FillStyle::Solid, 14);
  Bar(x1, y1, x2, y2);
  // Without this a key pressed earlier would answer the note before it is read.
  if (KeyPressed() && ReadKey() == 0) ReadKey();
  const uint8_t language = program.State.CurrentUiLanguage;
  // Languages 1..4 select entries 0..3; any other value falls back to the first entry instead of
  // indexing outside the table.
  const PrinterNote& note = PrinterNotes[language >= 1 && language <= 4 ? language - 1 : 0];
  SetColor(4);
  OutTextXY(x1 + 5, y1 + 5, failed ? note.Failed : note.PutPaperIn);
  if (ReadKey() == 0) ReadKey();
  SetColor(colour);
  SetFillStyle(fill.Style, fill.Colour);
  PutImage(x1, y1, saved, PutOperation::Copy);
}

bool PrepareToPrint(const DosProgram& program, PrinterPort& printer) {
  if (!PrinterReady(printer)) {
    PrinterMessage(program, true);
    return false;
  }
  PrinterMessage(program, false);
  return true;
}

// Catches PrinterFailed alone; any other exception from print passes on to the caller.
bool RunPrint(const DosProgram& program, const std::function<void()>& print) {
  try {
    print();
    return true;
  } catch (const PrinterFailed&) {
    PrinterMessage(program, true);
    return false;
  }
}

void PrintScreenFull(PrinterPort& printer, int32_t, int32_t y1, int32_t, int32_t y2) {
  PrintRotated(printer, 79, 0, y1, y2);
}

void PrintScreenHalf(PrinterPort& printer, int32_t, int32_t y1, int32_t, int32_t y2) {
  PrintRotated(printer, 78, 39, y1, y2);
}

void PrintFormFeed(PrinterPort& printer) {
  const uint8_t feed[] = {FormFeed};
  Send(printer, feed);
}

void PrintRouteList(PrinterPort& printer, int entryCount, const std::function<void(int first)>& drawPage) {
  SetViewPort(0, 0, MaxX, MaxY, true);
  SendLineFeed(printer);
  const int32_t right = MaxX / 2 - 5;
  // With MaxY 479 the header is rows 8..55, each page rows 56..415 (bands 7..51) and the total
  // line rows 448..463 (bands 56 and 57).
  PrintBands(printer, 1, 6, 10, right);
  bool sheetFlag = false;
  for (int k = 1; k <= entryCount;) {
    drawPage(k);
    // PrintBands does not set the viewport itself, so it is set again here in case drawPage has
    // changed it.
    SetViewPort(0, 0, MaxX, MaxY, true);
    PrintBands(printer, 7, (MaxY - 110) / 8 + 5, 10, right);
    k += PageRows;
    // The flag is false after an even number of pages, so a feed follows pages 2, 4 and so on, and
    // only when another page comes; the last sheet is left to the feed at the end.
    if (k <= entryCount && sheetFlag) PrintFormFeed(printer);
    sheetFlag = !sheetFlag;
  }
  PrintBands(printer, (MaxY - 30) / 8, (MaxY - 30) / 8 + 1, 10, right);  // the total line, to the list's edge
  PrintFormFeed(printer);
}

/*
 * Copies screen pixels into a scratch file of 5-byte records and paints them back later. Saving
 * runs through a writer that scans rectangles row by row, holds encoded records until a block is
 * full and writes the remainder when finished. Restoring blanks the rectangle, replays the records
 * over it and deletes the file, so each save can be restored once. Stream and file failures
 * surface as DosRunError carrying the scratch name.
 */
#include "dos/scratch_screen.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

#include "dos/core/dos_run_error.h"
#include "platform/dos/framebuffer.h"
#include "platform/dos/graphics.h"
#include "platform/dos/scratch_dir.h"

namespace {

struct ClippedRect {
  int X1, Y1, X2, Y2;
  bool Empty() const { return X1 > X2 || Y1 > Y2; }
  bool Holds(int x, int y) const { return x >= X1 && x <= X2 && y >= Y1 && y <= Y2; }
};

// A rectangle wholly off the screen comes back inverted, e.g. x 700..750 gives X1 = 700, X2 = 639,
// so loops over it do nothing.
ClippedRect Clip(int x1, int y1, int x2, int y2) {
  return {std::max(x1, 0), std::max(y1, 0), std::min(x2, MaxX), std::min(y2, MaxY)};
}

[[noreturn]] void Fail(DosRunErrorCode code, std::string_view name) { throw DosRunError(code, std::string(name)); }

}  // namespace

std::filesystem::path ScratchFilePath(std::string_view scratchName) {
  try {
    return RunScratchDir().File(scratchName);
  } catch (const std::system_error&) {
    Fail(DosRunErrorCode::WriteFailed, scratchName);
  }
}

// Low byte first: X = 300 is stored as 44, 1 and read back as 44 | 1 << 8 = 300.
SavedPixel SavedPixel::Decode(std::span<const uint8_t, Size> b) {
  return {static_cast<uint16_t>(b[0] | b[1] << 8), static_cast<uint16_t>(b[2] | b[3] << 8), b[4]};
}

std::array<uint8_t, SavedPixel::Size> SavedPixel::Encode() const {
  return {static_cast<uint8_t>(X), static_cast<uint8_t>(X >> 8), static_cast<uint8_t>(Y), static_cast<uint8_t>(Y >> 8),
          Colour};
}

SavedPixelWriter::SavedPixelWriter(std::string_view scratchName, size_t blockRecords)
    : name_(scratchName), blockBytes_(std::max<size_t>(blockRecords, 1) * SavedPixel::Size) {
  out_.open(ScratchFilePath(scratchName), std::ios::binary | std::ios::trunc);
  if (!out_) Fail(DosRunErrorCode::WriteFailed, name_);
  held_.reserve(blockBytes_);
}

void SavedPixelWriter::Append(int x1, int y1, int x2, int y2) {
  SetViewPort(0, 0, MaxX, MaxY, true);
  const ClippedRect r = Clip(x1, y1, x2, y2);
  for (int y = r.Y1; y <= r.Y2; ++y)
    for (int x = r.X1; x <= r.X2; ++x) {
      const uint8_t c = GetPixel(x, y);
      if (c == 0) continue;
      const auto bytes = SavedPixel{static_cast<uint16_t>(x), static_cast<uint16_t>(y), c}.Encode();
      held_.insert(held_.end(), bytes.begin(), bytes.end());
      // Equality is enough: held_ grows by one whole record at a time and blockBytes_ is a
      // multiple of the record size, at least one record.
      if (held_.size() == blockBytes_) WriteHeld();
    }
}

// Must be called after the last Append: records still in held_ reach the file only here. The
// stream is tested after close because flushing its buffer can still fail.
void SavedPixelWriter::Finish() {
  WriteHeld();
  out_.close();
  if (!out_) Fail(DosRunErrorCode::WriteFailed, name_);
}

void SavedPixelWriter::WriteHeld() {
  out_.write(reinterpret_cast<const char*>(held_.data()), static_cast<std::streamsize>(held_.size()));
  if (!out_) Fail(DosRunErrorCode::WriteFailed, name_);
  held_.clear();
}

void SaveRectToScratch(std::string_view scratchName, int x1, int y1, int x2, int y2, size_t blockRecords) {
  SavedPixelWriter writer(scratchName, blockRecords);
  writer.Append(x1, y1, x2, y2);
  writer.Finish();
}

void RestoreRectFromScratch(std::string_view scratchName, int x1, int y1, int x2, int y2, size_t blockRecords) {
  const std::filesystem::path path = ScratchFilePath(scratchName);
  SetViewPort(0, 0, MaxX, MaxY, true);
  const ClippedRect r = Clip(x1, y1, x2, y2);
  for (int y = r.Y1; y <= r.Y2; ++y)
    for (int x = r.X1; x <= r.X2; ++x) PutPixel(x, y, 0);
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(DosRunErrorCode::FileNotFound, scratchName);
    const size_t block = std::max<size_t>(blockRecords, 1);
    std::vector<uint8_t> bytes(block * SavedPixel::Size);
    for (;;) {
      in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      const auto got = static_cast<size_t>(in.gcount());
      // A full block is always whole records, so only the last, short read can fail this test.
      if (got % SavedPixel::Size != 0) Fail(DosRunErrorCode::ReadFailed, scratchName);
      for (size_t i = 0; i < got; i += SavedPixel::Size) {
        const SavedPixel p =
            SavedPixel::Decode(std::span<const uint8_t, SavedPixel::Size>(bytes.data() + i, SavedPixel::Size));
        if (r.Holds(p.X, p.Y)) PutPixel(p.X, p.Y, p.Colour);
      }
      // A file that exactly fills its blocks ends with one more read, which gets 0 bytes and stops
      // here.
      if (got < bytes.size()) break;
    }
  }
  std::error_code error;
  // remove returns false without an error when the file is already gone, so both results are
  // tested.
  if (!std::filesystem::remove(path, error) || error) Fail(DosRunErrorCode::WriteFailed, scratchName);
}

std::vector<SavedPixel> ReadScratchRecords(std::string_view scratchName) {
  std::ifstream in(ScratchFilePath(scratchName), std::ios::binary);
  if (!in) Fail(DosRunErrorCode::FileNotFound, scratchName);
  std::vector<SavedPixel> records;
  std::array<uint8_t, SavedPixel::Size> b{};
  while (in.read(reinterpret_cast<char*>(b.data()), b.size())) records.push_back(SavedPixel::Decode(b));
  // At a clean end the failed read got 0 bytes; 1 to 4 mean a truncated record.
  if (in.gcount() != 0) Fail(DosRunErrorCode::ReadFailed, scratchName);
  return records;
}

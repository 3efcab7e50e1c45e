#pragma once
// Saving a screen rectangle into a scratch file and putting it back, for the windows that lie
// over more screen than an image in memory should hold: the help window ("temp.hlp") and the
// map browser's panels ("temp2.hlp"). The files live only in the run's private scratch
// directory (platform/dos/scratch_dir.h), never in the data directory.
//
// Layout: 5-byte SavedPixel records, no header, record n at byte 5n:
//   0 word X   2 word Y   (screen pixel, unsigned little-endian)   4 byte Colour
// Only pixels that differ from the background number 0 are stored; the restore paints the
// rectangle with 0 first, so the screen comes back exactly.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SavedPixel {
  static constexpr size_t Size = 5;
  uint16_t X = 0, Y = 0;
  uint8_t Colour = 0;

  static SavedPixel Decode(std::span<const uint8_t, Size> b);
  std::array<uint8_t, Size> Encode() const;
  bool operator==(const SavedPixel&) const = default;
};

inline constexpr std::string_view HelpScratchFile = "temp.hlp";
inline constexpr std::string_view PanelScratchFile = "temp2.hlp";
inline constexpr size_t HelpBlockRecords = 1000;  // records written at a time
inline constexpr size_t PanelBlockRecords = 200;

// The path of a scratch file in the run's scratch directory. When no scratch directory can be
// made, the file cannot be created: the DosRunError WriteFailed naming the file.
std::filesystem::path ScratchFilePath(std::string_view scratchName);

// Writes SavedPixel records into the scratch file of that plain name, replacing an existing one,
// blockRecords records a write: the pixels that are not 0 of each rectangle appended, in turn.
// Failing to create or write the file is a DosRunError WriteFailed naming it.
class SavedPixelWriter {
 public:
  SavedPixelWriter(std::string_view scratchName, size_t blockRecords);
  // The pixels of (x1, y1)-(x2, y2) (absolute, corners included, clipped to the screen); leaves
  // the viewport on the whole screen.
  void Append(int x1, int y1, int x2, int y2);
  // Writes the records still held and closes the file.
  void Finish();

 private:
  void WriteHeld();

  std::string name_;
  size_t blockBytes_;
  std::ofstream out_;
  std::vector<uint8_t> held_;
};

// Writes the pixels of (x1, y1)-(x2, y2) (absolute, corners included, clipped to the screen)
// that are not 0 into the scratch file of that plain name, blockRecords records a write; an
// existing file is replaced. Failing to create or write it is a DosRunError WriteFailed.
void SaveRectToScratch(std::string_view scratchName, int x1, int y1, int x2, int y2, size_t blockRecords);

// Paints the rectangle with 0, sets every pixel the file holds (read blockRecords records at a
// time), then erases the file. A missing file is FileNotFound; a short last record is
// ReadFailed. Records outside the rectangle are not painted: the file cannot draw elsewhere.
void RestoreRectFromScratch(std::string_view scratchName, int x1, int y1, int x2, int y2, size_t blockRecords);

// The records of a scratch file as written, for checking it; FileNotFound when missing.
std::vector<SavedPixel> ReadScratchRecords(std::string_view scratchName);

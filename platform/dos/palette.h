#pragma once
// The 16 colours of the EGA/VGA colour modes. The screen holds colour numbers; the background
// colour is what number 0 shows, so setting it recolours every cleared pixel at once.
#include <array>
#include <cstdint>

enum Colour : uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGray,
  DarkGray,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};
inline constexpr int ColourCount = 16;

struct Rgb {
  uint8_t R, G, B;
  bool operator==(const Rgb&) const = default;
};

inline constexpr std::array<Rgb, ColourCount> StandardPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// What each colour number shows: the standard palette with number 0 showing the background.
inline std::array<Rgb, ColourCount> ShownPalette(uint8_t backgroundColour) {
  std::array<Rgb, ColourCount> palette = StandardPalette;
  palette[0] = StandardPalette[backgroundColour & 15];
  return palette;
}

#pragma once
// A font as the engine keeps it: face, size and styles that the map drawing hands to its canvas.
#include <cstdint>
#include <string>

struct FontStyleSet {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;

  bool operator==(const FontStyleSet&) const = default;
};

struct FontValue {
  // A new font is the platform's default one: the "System" face, 10 points, black.
  std::string Name = "System";  // face name, code page 1250
  int Size = 10;                // points
  FontStyleSet Style;
  uint32_t Color = 0;  // 0x00BBGGRR

  bool operator==(const FontValue&) const = default;
};

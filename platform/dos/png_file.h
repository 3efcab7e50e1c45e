#pragma once
// PNG files of the screen, through libpng's simplified interface.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/framebuffer.h"

// Writes the screen as an indexed PNG whose 16 palette entries are what the colour numbers show
// (number 0 the background colour). An error message, or nothing on success.
std::optional<std::string> WriteIndexedPng(const std::filesystem::path& path, const Framebuffer& screen,
                                           uint8_t backgroundColour);

struct PngRgb {
  bool Indexed;  // the file holds palette indices
  uint32_t Width, Height;
  std::vector<uint8_t> Rgb;  // 3 bytes a pixel, row by row
};
// Nothing when the file cannot be read as a PNG.
std::optional<PngRgb> ReadPngRgb(const std::filesystem::path& path);

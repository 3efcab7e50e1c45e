/*
 * Writes the screen as a PNG that keeps its colour numbers, and reads PNG files back as plain RGB.
 * Both ways go through a png_image, whose version must be set before libpng is called.
 */
#include "platform/dos/png_file.h"

#include <png.h>

#include "platform/dos/palette.h"

std::optional<std::string> WriteIndexedPng(const std::filesystem::path& path, const Framebuffer& screen,
                                           uint8_t backgroundColour) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = ScreenWidth;
  image.height = ScreenHeight;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = ColourCount;
  // Three bytes an entry in the order R, G, B, as the chosen format requires; colour 2 starts at
  // byte 6.
  uint8_t colormap[3 * ColourCount];
  const auto palette = ShownPalette(backgroundColour);
  for (int i = 0; i < ColourCount; ++i) {
    colormap[3 * i] = palette[i].R;
    colormap[3 * i + 1] = palette[i].G;
    colormap[3 * i + 2] = palette[i].B;
  }
  // The pixels go out as palette indices, one byte each, so a row is ScreenWidth bytes long.
  if (!png_image_write_to_file(&image, path.c_str(), 0, screen.Pixels().data(), ScreenWidth, colormap))
    return std::string("cannot write ") + path.string() + ": " + image.message;
  return std::nullopt;
}

std::optional<PngRgb> ReadPngRgb(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // Indexed must be taken from the file's own format, before the next line replaces it with the
  // one wanted for the output.
  PngRgb result{(image.format & PNG_FORMAT_FLAG_COLORMAP) != 0, image.width, image.height, {}};
  image.format = PNG_FORMAT_RGB;
  // The size follows from the format, so it is computed after the format is set.
  result.Rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, result.Rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return result;
}

// Build step of ZOMADOS: writes the program's text files beside the data set. The texts are
// kept in the source tree in UTF-8; the program reads them in the DataCharset, one screen line
// per line, lines ended by CR LF. A character the DataCharset lacks, or a line wider than the
// screen allows, fails the build instead of showing a wrong glyph or running off the window.
//
//   dos_text_writer --out DIR [--settings TEXT] [--width N FILE...]...
//
// --settings writes "zoma3.ini" with TEXT only when DIR has none (in any letter case), so a
// rebuild never overwrites the settings the program has saved.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/datafiles/data_charset_unicode.h"
#include "engine/datafiles/find_file.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "dos_text_writer: %s\n", message.c_str());
  std::exit(1);
}

// Decodes one UTF-8 sequence from text at i, moving i past it.
std::optional<char32_t> NextCodePoint(const std::string& text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char first = byte(i);
  size_t length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) return std::nullopt;
  char32_t c = length == 1 ? first : first & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (byte(i + k) & 0x3F);
  }
  i += length;
  return c;
}

std::string ToDataCharsetText(const fs::path& file, size_t width) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail("cannot read " + file.string());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string out;
  size_t line = 1, column = 0;
  for (size_t i = 0; i < text.size();) {
    const auto c = NextCodePoint(text, i);
    const std::string where = file.filename().string() + ":" + std::to_string(line);
    if (!c) Fail(where + ": not UTF-8");
    if (*c == '\r') continue;
    if (*c == '\n') {
      out += "\r\n";
      ++line;
      column = 0;
      continue;
    }
    const auto b = UnicodeToDataCharset(*c);
    if (!b || *b < 0x20) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*c));
      Fail(where + ": a character the DataCharset lacks (" + code + ")");
    }
    if (++column > width) Fail(where + ": longer than " + std::to_string(width) + " characters");
    out += static_cast<char>(*b);
  }
  return out;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) Fail("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  fs::path outDir;
  size_t width = 80;
  for (size_t i = 0; i < args.size(); ++i) {
    const auto value = [&] {
      if (i + 1 >= args.size()) Fail(args[i] + " needs a value");
      return args[++i];
    };
    if (args[i] == "--out") {
      outDir = value();
      fs::create_directories(outDir);
    } else if (args[i] == "--width") {
      width = std::stoul(value());
    } else if (args[i] == "--settings") {
      const std::string settings = value();
      if (outDir.empty()) Fail("--out comes first");
      if (!FindFileNoCase(outDir, "zoma3.ini")) WriteFile(outDir / "zoma3.ini", settings);
    } else {
      if (outDir.empty()) Fail("--out comes first");
      const fs::path file = args[i];
      WriteFile(outDir / file.filename(), ToDataCharsetText(file, width));
    }
  }
  return 0;
}

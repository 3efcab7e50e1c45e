/*
 * Splits a stream into lines straight from its stream buffer, so reaching the end sets no state
 * flag on the stream itself.
 */
#include "engine/text_lines.h"

std::vector<std::string> ReadTextLines(std::istream& in, size_t maxLines, size_t maxLength) {
  std::vector<std::string> lines;
  std::streambuf* buffer = in.rdbuf();
  if (!buffer) return lines;
  using Traits = std::char_traits<char>;
  while (lines.size() < maxLines) {
    Traits::int_type c = buffer->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) break;
    std::string line;
    for (; !Traits::eq_int_type(c, Traits::eof()); c = buffer->sbumpc()) {
      if (c == '\n') break;
      if (c == '\r') {
        // Peeks before consuming: CR LF counts as one end, while after a bare CR the next line
        // keeps its first character.
        if (buffer->sgetc() == '\n') buffer->sbumpc();
        break;
      }
      if (line.size() < maxLength) line.push_back(Traits::to_char_type(c));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

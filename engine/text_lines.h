#pragma once
// The program's own text files (ZOMA.CFG, the settings file) read line by line. A line ends at
// CR LF, at a bare LF or at a bare CR: the files are written with CR LF, but a file edited or
// copied elsewhere may carry either of the others.
#include <istream>
#include <string>
#include <vector>

// Up to maxLines lines, fewer when the file ends first (a last line without its end counts).
// Each line keeps its first maxLength characters; the rest of a longer line is skipped.
std::vector<std::string> ReadTextLines(std::istream& in, size_t maxLines, size_t maxLength);

/*
 * Builds the stroke outlines of all 256 character codes once and hands out references into that
 * table. Codes within the face's range are converted from its pen points; the others are first
 * turned into Unicode and then composed from a base letter and an accent, drawn as ß, or left
 * blank at the width of a space. Everything stays in whole font units, so scaling to pixels is
 * left to the code that draws.
 */
#include "platform/dos/stroked_font.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/datafiles/data_charset_unicode.h"
#include "platform/dos/font_tables.h"

namespace {

enum class Accent { Acute, DoubleAcute, Caron, Circumflex, Breve, Diaeresis, Cedilla, Apostrophe };

struct Composition {
  char32_t Letter;
  char Base;
  Accent Mark;
};

// A letter missing from this list comes out blank. Each Base must lie within the face's range,
// since HersheyGlyph looks it up unchecked.
constexpr Composition Compositions[] = {
    {U'É', 'E', Accent::Acute},      {U'ü', 'u', Accent::Diaeresis},   {U'é', 'e', Accent::Acute},
    {U'â', 'a', Accent::Circumflex}, {U'ä', 'a', Accent::Diaeresis},   {U'ă', 'a', Accent::Breve},
    {U'Ă', 'A', Accent::Breve},      {U'Î', 'I', Accent::Circumflex},  {U'î', 'i', Accent::Circumflex},
    {U'Í', 'I', Accent::Acute},      {U'Ä', 'A', Accent::Diaeresis},   {U'Á', 'A', Accent::Acute},
    {U'ş', 's', Accent::Cedilla},    {U'Ş', 'S', Accent::Cedilla},     {U'ő', 'o', Accent::DoubleAcute},
    {U'ö', 'o', Accent::Diaeresis},  {U'Ó', 'O', Accent::Acute},       {U'ű', 'u', Accent::DoubleAcute},
    {U'Ú', 'U', Accent::Acute},      {U'Ű', 'U', Accent::DoubleAcute}, {U'Ö', 'O', Accent::Diaeresis},
    {U'Ü', 'U', Accent::Diaeresis},  {U'á', 'a', Accent::Acute},       {U'í', 'i', Accent::Acute},
    {U'ó', 'o', Accent::Acute},      {U'ú', 'u', Accent::Acute},       {U'ţ', 't', Accent::Cedilla},
    {U'Ţ', 'T', Accent::Cedilla},    {U'Â', 'A', Accent::Circumflex},  {U'Ő', 'O', Accent::DoubleAcute},
    {U'č', 'c', Accent::Caron},      {U'Č', 'C', Accent::Caron},       {U'ď', 'd', Accent::Apostrophe},
    {U'Ď', 'D', Accent::Caron},      {U'ň', 'n', Accent::Caron},       {U'Ň', 'N', Accent::Caron},
    {U'ô', 'o', Accent::Circumflex}, {U'Ô', 'O', Accent::Circumflex},  {U'ř', 'r', Accent::Caron},
    {U'Ř', 'R', Accent::Caron},      {U'ŕ', 'r', Accent::Acute},       {U'Ŕ', 'R', Accent::Acute},
    {U'š', 's', Accent::Caron},      {U'Š', 'S', Accent::Caron},       {U'ť', 't', Accent::Apostrophe},
    {U'Ť', 'T', Accent::Caron},      {U'ý', 'y', Accent::Acute},       {U'Ý', 'Y', Accent::Acute},
    {U'ž', 'z', Accent::Caron},      {U'Ž', 'Z', Accent::Caron},
};

struct Offset {
  int X, Y;
};
using Polyline = std::initializer_list<Offset>;

// Joins consecutive points, each taken relative to (x, y): n points give n - 1 segments, and a
// single point gives none.
void AddPolyline(StrokedGlyph& glyph, int x, int y, Polyline points) {
  const Offset* previous = nullptr;
  for (const Offset& p : points) {
    if (previous) glyph.Segments.push_back({x + previous->X, y + previous->Y, x + p.X, y + p.Y});
    previous = &p;
  }
}

StrokedGlyph HersheyGlyph(char c) {
  StrokedGlyph glyph;
  // No range check: c must lie between SmallFontFirstCode and SmallFontLastCode, or the index
  // falls outside the table.
  const StrokeGlyph& g = SmallFontGlyphs[static_cast<unsigned char>(c) - SmallFontFirstCode];
  glyph.Width = g.Width;
  // PenUp on a point means the pen travels to it without drawing, so a segment belongs to the
  // point it ends at. Starting at 1 also lets a glyph with no points, such as a blank, pass
  // through without strokes.
  for (unsigned i = 1; i < g.Count; ++i) {
    const StrokePoint& from = SmallFontPoints[g.First + i - 1];
    const StrokePoint& to = SmallFontPoints[g.First + i];
    if (!to.PenUp) glyph.Segments.push_back({from.X, from.Y, to.X, to.Y});
  }
  // A lone pen-down point (a dot) is a zero-length stroke.
  for (unsigned i = 0; i < g.Count; ++i) {
    const bool startsStroke = SmallFontPoints[g.First + i].PenUp;
    // The stroke ends here when no point follows or the next one is reached with the pen up;
    // together with startsStroke that leaves just the points which the loop above drew nothing to
    // or from.
    const bool endsStroke = i + 1 == g.Count || SmallFontPoints[g.First + i + 1].PenUp;
    if (startsStroke && endsStroke)
      glyph.Segments.push_back({SmallFontPoints[g.First + i].X, SmallFontPoints[g.First + i].Y,
                                SmallFontPoints[g.First + i].X, SmallFontPoints[g.First + i].Y});
  }
  return glyph;
}

// The accents sit 3 units above the letter's body (x-height 14, capitals 21), centred on it.
StrokedGlyph Compose(char base, Accent accent) {
  StrokedGlyph glyph;
  if (base == 'i') {  // the dotless stem, so the accent takes the dot's place
    glyph.Width = HersheyGlyph('i').Width;
    glyph.Segments.push_back({4, 0, 4, 14});
  } else {
    glyph = HersheyGlyph(base);
  }
  // Measures the strokes before any accent is added, so that the accent is centred on the letter
  // and not on its advance width. For the dotless i both bounds are 4, so cx is 4 and an acute
  // runs from (3, 17) to (6, 21).
  int minX = glyph.Width, maxX = 0;
  for (const StrokeSegment& s : glyph.Segments) {
    minX = std::min({minX, s.X1, s.X2});
    maxX = std::max({maxX, s.X1, s.X2});
  }
  const int cx = (minX + maxX) / 2;
  // Accents start at 17 over small letters and at 24 over capitals. The small letters with
  // ascenders, d and t, take only marks that do not use this height.
  const int above = (base >= 'a' && base <= 'z' ? 14 : SmallFontCapHeight) + 3;
  switch (accent) {
    case Accent::Acute: AddPolyline(glyph, cx, above, {{-1, 0}, {2, 4}}); break;
    case Accent::DoubleAcute:
      AddPolyline(glyph, cx, above, {{-3, 0}, {-1, 4}});
      AddPolyline(glyph, cx, above, {{1, 0}, {3, 4}});
      break;
    case Accent::Caron: AddPolyline(glyph, cx, above, {{-3, 3}, {0, 0}, {3, 3}}); break;
    case Accent::Circumflex: AddPolyline(glyph, cx, above, {{-3, 0}, {0, 3}, {3, 0}}); break;
    case Accent::Breve: AddPolyline(glyph, cx, above, {{-3, 3}, {-2, 1}, {0, 0}, {2, 1}, {3, 3}}); break;
    case Accent::Diaeresis:
      AddPolyline(glyph, cx, above, {{-3, 1}, {-3, 2}});
      AddPolyline(glyph, cx, above, {{3, 1}, {3, 2}});
      break;
    // Hangs from the baseline down to y = -6, so users of a glyph must expect negative y.
    case Accent::Cedilla: AddPolyline(glyph, cx, 0, {{0, 0}, {0, -2}, {2, -3}, {0, -6}, {-1, -6}}); break;
    case Accent::Apostrophe:  // ď and ť: a stroke beside the ascender
      AddPolyline(glyph, maxX + 2, SmallFontCapHeight, {{0, 0}, {-1, -4}});
      // The stroke reaches maxX + 2, beyond the letter's own strokes, so the advance grows to keep
      // the next letter clear of it.
      glyph.Width += 3;
      break;
  }
  return glyph;
}

StrokedGlyph SharpS() {
  StrokedGlyph glyph{{}, 19};
  // The origin is (0, 0), so these points are plain glyph coordinates.
  AddPolyline(glyph, 0, 0,
              {{4, 0},
               {4, 15},
               {5, 19},
               {7, 21},
               {10, 21},
               {12, 20},
               {13, 18},
               {13, 16},
               {12, 14},
               {9, 13},
               {12, 12},
               {14, 10},
               {14, 3},
               {12, 1},
               {10, 0},
               {8, 0}});
  return glyph;
}

std::array<StrokedGlyph, 256> BuildTable() {
  std::array<StrokedGlyph, 256> table;
  const int blankWidth = HersheyGlyph(' ').Width;
  for (int code = 0; code < 256; ++code) {
    StrokedGlyph& glyph = table[code];
    // Width has no initial value of its own, so it is set before the cases below; a code that
    // matches none keeps this blank.
    glyph.Width = blankWidth;
    if (code >= SmallFontFirstCode && code <= SmallFontLastCode) {
      glyph = HersheyGlyph(static_cast<char>(code));
      continue;
    }
    const char32_t letter = DataCharsetToUnicode(static_cast<uint8_t>(code));
    if (letter == U'ß') glyph = SharpS();
    for (const Composition& c : Compositions)
      if (c.Letter == letter) glyph = Compose(c.Base, c.Mark);
  }
  return table;
}

}  // namespace

const StrokedGlyph& SmallFontGlyph(uint8_t code) {
  // Built on the first call and kept until the program ends, so the returned references stay
  // valid; a uint8_t cannot index past the 256 entries.
  static const std::array<StrokedGlyph, 256> table = BuildTable();
  return table[code];
}

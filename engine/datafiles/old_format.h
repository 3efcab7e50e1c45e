#pragma once
// Number and text formatting the way the old Format, FloatToStr and StrToFloat did it. Every
// list and file goes through these, so columns and files match the original byte for byte.
//
// Rounding: a fixed-point cut rounds the value's exact decimal expansion first to 18
// significant digits and then at the decimals, a significant-digit cut at its digits, each a tie
// away from zero (2.125 with two decimals gives 2.13; 2.675, stored as 2.67499999..., gives
// 2.67). C's printf would round the tie to even.
// A result that rounds to zero carries no minus sign ("0.00", never "-0.00").
// Infinities and NaN, which the old library printed as words, give "INF", "-INF" and "NAN".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// "%4d": the decimal value right-aligned in at least width characters.
std::string FormatInt(int64_t value, int width);

// "%-26s" (leftAlign) or "%26s": text padded with blanks to at least width; never cut.
// "-%-25s" is "-" followed by FormatString(text, 25, true).
std::string FormatString(std::string_view text, int width, bool leftAlign);

// "%5.2f": fixed point with decimals digits after decimalSeparator, right-aligned in at least
// width characters. Every integer digit is written, however large the value. The value is taken
// as computed, in extended precision: converting it to double first can move it off a decimal
// tie (8.5 * 7 / 100 computed in extended precision gives 0.60, as a double 0.59).
std::string FormatFixed(long double value, int width, int decimals, char decimalSeparator = '.');

// "%10.0n": as FormatFixed, with thousandsSeparator between groups of three integer digits
// ('\0' for none): 1000000 gives "1,000,000".
std::string FormatNumber(long double value, int decimals, char thousandsSeparator, char decimalSeparator,
                         int width = 0);

// FloatToStr: at most 15 significant digits, no trailing zeros, the separator only when a
// fraction remains. Fixed point while the rounded value has at most 15 digits before the point
// and is at least 0.00001 in magnitude; otherwise d.dddE<exponent> with the exponent in as few
// digits as it needs and a sign only when negative: 20 -> "20", 8.5 -> "8.5",
// 1e15 -> "1E15", 0.00001 -> "0.00001", 0.000001 -> "1E-6", 0 -> "0".
std::string FloatToStrGeneral(double value, char decimalSeparator);

// StrToFloat: blanks before and after; an optional sign, digits with at most one
// decimalSeparator (at least one digit in all), an optional exponent E or e with an optional
// sign and at least one digit. Anything else, or a magnitude beyond double's range, gives
// nullopt; a magnitude below it gives 0.
std::optional<double> StrToFloatLocale(std::string_view text, char decimalSeparator);

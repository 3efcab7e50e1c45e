#include "engine/datafiles/old_format.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

namespace {

// The exact decimal expansion of |value| (finite), with one leading "0" digit so that a rounding
// carry always has room: Digits "0" + integer digits + fraction digits, IntegerCount the digits
// before the point (the leading "0" included).
struct ExactDecimal {
  std::string Digits;
  int IntegerCount = 0;
};

// magnitude = m * 2^(k - p) with an integer m of p bits (53 for double, 64 for the extended
// long double), so its fraction has at most p - k binary and as many decimal digits: printing
// that many makes the expansion exact, and no digit is rounded by the C library. to_chars, not
// printf: printf writes the C locale's decimal point, which is a comma once a Qt program has
// taken the user's locale.
template <typename Float>
ExactDecimal Expand(Float magnitude) {
  int k = 0;
  std::frexp(magnitude, &k);
  const int fractionDigits = std::max(0, std::numeric_limits<Float>::digits - k);
  // Integer digits: at most k * log10(2) + 1.
  std::vector<char> buffer(static_cast<size_t>(std::max(k, 1)) * 31 / 100 + static_cast<size_t>(fractionDigits) + 8);
  const auto [end, ec] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, fractionDigits);
  assert(ec == std::errc());
  const auto n = end - buffer.data();
  ExactDecimal d;
  d.Digits.reserve(static_cast<size_t>(n) + 1);
  d.Digits.push_back('0');
  d.IntegerCount = 1;
  bool beforePoint = true;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const char c = buffer[static_cast<size_t>(i)];
    if (c == '.') {
      beforePoint = false;
    } else {
      d.Digits.push_back(c);
      if (beforePoint) ++d.IntegerCount;
    }
  }
  return d;
}

// Keeps the first keep digits, rounding the tie away from zero (the first dropped digit decides
// alone: 5 or more rounds up), and fills the dropped places with zeros. keep >= 1.
void RoundAt(ExactDecimal& d, size_t keep) {
  if (keep >= d.Digits.size()) return;
  const bool up = d.Digits[keep] >= '5';
  std::fill(d.Digits.begin() + static_cast<std::ptrdiff_t>(keep), d.Digits.end(), '0');
  for (size_t i = keep; up && i-- > 0;) {
    if (d.Digits[i] == '9') {
      d.Digits[i] = '0';
    } else {
      ++d.Digits[i];
      break;
    }
  }
}

std::string PadLeft(std::string text, int width) {
  if (width > 0 && text.size() < static_cast<size_t>(width))
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
}

template <typename Float>
const char* NonFiniteWord(Float value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// Fixed point with decimals places; thousandsSeparator '\0' writes no groups.
constexpr size_t SignificantDigits = 18;

template <typename Float>
std::string FixedText(Float value, int decimals, char thousandsSeparator, char decimalSeparator) {
  assert(decimals >= 0 && decimals <= 100);
  decimals = std::clamp(decimals, 0, 100);
  if (!std::isfinite(value)) return NonFiniteWord(value);
  // Below 10^-101 every field of at most 100 decimals shows zero; the cut keeps the expansion of
  // an extended subnormal (thousands of digits) out of the way.
  ExactDecimal d = std::fabs(value) < static_cast<Float>(1e-120) ? Expand(Float(0)) : Expand(std::fabs(value));
  // The old conversion took 18 significant digits of the extended value first and then cut at
  // the decimals, each step rounding a tie away from zero: 0.595 computed in extended precision
  // lies a hair off the tie, but its 18 digits are 0.595000... and print as 0.60.
  const size_t first = d.Digits.find_first_not_of('0');
  if (first != std::string::npos) RoundAt(d, first + SignificantDigits);
  const size_t keep = static_cast<size_t>(d.IntegerCount + decimals);
  RoundAt(d, keep);
  if (d.Digits.size() < keep) d.Digits.resize(keep, '0');

  std::string integer = d.Digits.substr(0, static_cast<size_t>(d.IntegerCount));
  const size_t firstSignificant = std::min(integer.find_first_not_of('0'), integer.size() - 1);
  integer.erase(0, firstSignificant);
  const std::string fraction = d.Digits.substr(static_cast<size_t>(d.IntegerCount), static_cast<size_t>(decimals));

  std::string text;
  const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
  if (value < 0 && !zero) text.push_back('-');
  for (size_t i = 0; i < integer.size(); ++i) {
    if (thousandsSeparator != '\0' && i > 0 && (integer.size() - i) % 3 == 0) text.push_back(thousandsSeparator);
    text.push_back(integer[i]);
  }
  if (decimals > 0) {
    text.push_back(decimalSeparator);
    text += fraction;
  }
  return text;
}

}  // namespace

std::string FormatInt(int64_t value, int width) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  assert(ec == std::errc());
  return PadLeft(std::string(buffer, end), width);
}

std::string FormatString(std::string_view text, int width, bool leftAlign) {
  std::string result(text);
  if (width <= 0 || result.size() >= static_cast<size_t>(width)) return result;
  if (leftAlign) return result.append(static_cast<size_t>(width) - result.size(), ' ');
  return PadLeft(std::move(result), width);
}

std::string FormatFixed(long double value, int width, int decimals, char decimalSeparator) {
  return PadLeft(FixedText(value, decimals, '\0', decimalSeparator), width);
}

std::string FormatNumber(long double value, int decimals, char thousandsSeparator, char decimalSeparator, int width) {
  return PadLeft(FixedText(value, decimals, thousandsSeparator, decimalSeparator), width);
}

std::string FloatToStrGeneral(double value, char decimalSeparator) {
  constexpr int Precision = 15;
  if (!std::isfinite(value)) return NonFiniteWord(value);
  if (value == 0) return "0";

  ExactDecimal d = Expand(std::fabs(value));
  const size_t first = d.Digits.find_first_not_of('0');  // exists: value is not 0
  RoundAt(d, first + Precision);
  const size_t lead = d.Digits.find_first_not_of('0');  // one place earlier after a carry
  // value ~ 0.<digits from lead> * 10^(IntegerCount - lead); Exponent is that of d.ddd form.
  const int exponent = d.IntegerCount - static_cast<int>(lead) - 1;
  std::string digits = d.Digits.substr(lead, Precision);
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string text = value < 0 ? "-" : "";
  if (exponent >= Precision || exponent < -5) {
    text.push_back(digits[0]);
    if (digits.size() > 1) {
      text.push_back(decimalSeparator);
      text.append(digits, 1);
    }
    text.push_back('E');
    text += std::to_string(exponent);
  } else if (exponent >= 0) {
    const size_t integerDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
      text += digits;
      text.append(integerDigits - digits.size(), '0');
    } else {
      text.append(digits, 0, integerDigits);
      text.push_back(decimalSeparator);
      text.append(digits, integerDigits);
    }
  } else {
    text.push_back('0');
    text.push_back(decimalSeparator);
    text.append(static_cast<size_t>(-exponent - 1), '0');
    text += digits;
  }
  return text;
}

std::optional<double> StrToFloatLocale(std::string_view text, char decimalSeparator) {
  const size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return std::nullopt;
  text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);

  // Rebuilt in the form from_chars reads, which never depends on the C locale.
  std::string plain;
  size_t i = 0;
  if (text[i] == '+' || text[i] == '-') {
    if (text[i] == '-') plain.push_back('-');
    ++i;
  }
  std::string integer, fraction;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') integer.push_back(text[i++]);
  if (i < text.size() && text[i] == decimalSeparator) {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') fraction.push_back(text[i++]);
  }
  if (integer.empty() && fraction.empty()) return std::nullopt;
  plain += integer.empty() ? "0" : integer;
  if (!fraction.empty()) plain += "." + fraction;

  long long exponentValue = 0;  // saturated; only its sign matters once it is huge
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    std::string exponent = "e";
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negative = text[i] == '-';
      if (negative) exponent.push_back('-');
      ++i;
    }
    const size_t digitsStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      exponentValue = std::min(exponentValue * 10 + (text[i] - '0'), 1000000LL);
      exponent.push_back(text[i++]);
    }
    if (i == digitsStart) return std::nullopt;
    if (negative) exponentValue = -exponentValue;
    plain += exponent;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for double: decide by the decimal order of the first nonzero digit.
    const std::string all = integer + fraction;
    const long long firstNonZero = static_cast<long long>(all.find_first_not_of('0'));
    const long long order = static_cast<long long>(integer.size()) - firstNonZero + exponentValue;
    if (order <= 0) return plain[0] == '-' ? -0.0 : 0.0;
    return std::nullopt;
  }
  if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

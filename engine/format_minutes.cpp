#include "engine/format_minutes.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

std::string FormatMinutes(double minutes) {
  // Rounding a value outside the integers' range has no result (the old run time raised an
  // invalid-operation error); never convert it.
  if (!(std::fabs(minutes) < 9e18)) throw std::domain_error("minutes");
  const long long m = static_cast<long long>(std::nearbyint(minutes));
  char text[64];
  std::snprintf(text, sizeof text, "%2lld:%2lld", m / 60, m % 60);
  return text;
}

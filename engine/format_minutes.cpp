#include "engine/format_minutes.h"

#include <cmath>
#include <cstdio>

std::string FormatMinutes(double minutes) {
  const long long m = static_cast<long long>(std::nearbyint(minutes));
  char text[64];
  std::snprintf(text, sizeof text, "%2lld:%2lld", m / 60, m % 60);
  return text;
}

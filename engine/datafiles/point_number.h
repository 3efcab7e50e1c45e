#pragma once
// A point number of one kind of numbering, kept apart from the others by its type: it is made
// from a computed number only explicitly (a constant written in the code, such as the none
// point 0, converts as it stands), compares only with its own kind and indexes a table through
// Value(). Stepping (++p) walks a range of one numbering; there is no other arithmetic, so a
// number of one numbering never mixes with another's by accident. A word on disk and in memory
// alike.
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <type_traits>
#include <utility>

template <class Kind>
class PointNumber {
 public:
  constexpr PointNumber() = default;
  // From a computed number: explicit, keeping its low word as a cast to uint16_t does.
  constexpr explicit PointNumber(uint8_t value) : value_(value) {}
  constexpr explicit PointNumber(int16_t value) : value_(static_cast<uint16_t>(value)) {}
  constexpr explicit PointNumber(uint16_t value) : value_(value) {}
  constexpr explicit PointNumber(int value) : value_(static_cast<uint16_t>(value)) {}
  constexpr explicit PointNumber(unsigned value) : value_(static_cast<uint16_t>(value)) {}
  constexpr explicit PointNumber(long value) : value_(static_cast<uint16_t>(value)) {}
  constexpr explicit PointNumber(unsigned long value) : value_(static_cast<uint16_t>(value)) {}
  constexpr explicit PointNumber(long long value) : value_(static_cast<uint16_t>(value)) {}
  constexpr explicit PointNumber(unsigned long long value) : value_(static_cast<uint16_t>(value)) {}
  // From a constant written in the code, which must be a word.
  template <std::integral N>
  consteval PointNumber(N constant) : value_(static_cast<uint16_t>(constant)) {
    if (std::cmp_less(constant, 0) || std::cmp_greater(constant, 65535)) throw "a point number is a word";
  }
  constexpr uint16_t Value() const { return value_; }
  constexpr bool operator==(const PointNumber&) const = default;
  constexpr auto operator<=>(const PointNumber&) const = default;
  constexpr PointNumber& operator++() {
    ++value_;
    return *this;
  }
  friend std::ostream& operator<<(std::ostream& out, PointNumber p) { return out << p.value_; }

 private:
  uint16_t value_ = 0;
};

template <class Kind>
struct std::hash<PointNumber<Kind>> {
  size_t operator()(PointNumber<Kind> p) const noexcept { return std::hash<uint16_t>{}(p.Value()); }
};

#pragma once
// A point number of one kind of numbering, kept apart from the others by its type: it is made
// from a plain number only explicitly, compares only with its own kind and indexes a table
// through Value(). Stepping (++p) walks a range of one numbering; there is no other arithmetic,
// so a number of one numbering never mixes with another's by accident. A word on disk and in
// memory alike.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <type_traits>

template <class Kind>
class PointNumber {
 public:
  constexpr PointNumber() = default;
  constexpr explicit PointNumber(uint16_t value) : value_(value) {}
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

#pragma once
// A table with one entry per point number of one numbering, read by that number. Plain
// positions (size_t) still index it, for walking the whole table.
#include <cstddef>
#include <vector>

template <class T, class Point>
class PointIndexed : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  using std::vector<T>::operator[];
  T& operator[](Point p) { return std::vector<T>::operator[](p.Value()); }
  const T& operator[](Point p) const { return std::vector<T>::operator[](p.Value()); }
};

#pragma once
// The numbered main roads of the three countries, each as the chain of places it joins (native
// names as in the gazetteer). The network generator draws them over the local roads (European
// and national roads) or as roads of their own (motorways); the places are real, the courses
// between them are generated. Numbers follow each country's style: European "E60", Romanian
// "DN1" and "A1", Hungarian "1" and "M1", Slovak "I/61" and "D1".
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct RouteCorridor {
  uint8_t Class;             // road class: 2 national, 3 European, 4 motorway
  std::string_view Country;  // "RO", "HU", "SK", or empty for a European road across borders
  std::string_view Number;
  std::vector<std::string_view> Places;
};

// European then national roads, the more important first: a road section on two of them is
// signposted with the first one's number.
std::span<const RouteCorridor> NumberedRoadCorridors();
std::span<const RouteCorridor> MotorwayCorridors();

#pragma once
// The six regions by their counties: Transylvania and the Banat (16 Romanian counties),
// Dunántúl (the 9 Hungarian counties west of the Danube), Alföld (the other 10 and Budapest),
// Muntenia and Oltenia (16 Romanian counties with Bucharest), Moldova and Dobrogea (10),
// Slovakia (its 8 regions).
#include <string_view>

// Region 1..6 of a county given by country ("RO", "HU", "SK") and ISO code; 0 for none.
int RegionOfCounty(std::string_view country, std::string_view code);

// The country of region 1..6: "RO", "HU" or "SK".
std::string_view CountryOfRegion(int region);

// The country whose style a road number has: "E60" none (empty), "DN1" and "A1" Romania, "1"
// and "M1" Hungary, "I/61" and "D1" Slovakia.
std::string_view CountryOfRoadNumber(std::string_view number);

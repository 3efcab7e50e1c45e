#pragma once
// Roads inside the largest towns (road class 10): each city of 100,000 or more gets alias points
// around its centre (its listed districts, or else a ring of 4 or, from 250,000, 6 points at a
// radius growing with the square root of the population), joined to the centre and to their
// neighbours by town roads; the roads that led to the centre then end at the alias point facing
// them, so a route through the city runs through its streets and is listed under its name.
#include "tools/sampledata/road_network.h"
#include "tools/sampledata/settlement_selection.h"

inline constexpr int StreetCityPopulation = 100000;

void AddTownStreets(RoadNetwork& network, const SettlementSet& settlements);

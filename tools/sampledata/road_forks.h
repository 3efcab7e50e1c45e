#pragma once
// Junctions outside the settlements: where two roads leave a settlement less than 45 degrees
// apart, they leave it as one road that forks at a junction (a plain point) on the bisector,
// 40 % of the way towards the nearer of their far ends (0.5 to 4 km out), as roads between
// villages do. The shared stretch takes the higher class and its number; the two branches keep
// their own. Motorways, town roads and the centres of the cities that get town roads are left
// alone. Repeated at a settlement while such a pair remains, at most three times.
#include "tools/sampledata/road_network.h"
#include "tools/sampledata/settlement_selection.h"

// Returns the number of junctions added.
int AddRoadForks(RoadNetwork& network, const SettlementSet& settlements);

#pragma once
// The local road net: every settlement joined to its neighbours along the Gabriel graph, taken
// shortest first wherever the roads so far would make the trip more than 1.4 times as long as
// the straight line (a greedy spanner: short village roads everywhere, longer ones only where
// they save a real detour), no road over 30 km unless it is needed to join the net. No road
// runs over the Danube but at a bridge or ferry, nor between two countries (those roads are the
// known crossings'). All roads start as dirt roads; the road hierarchy upgrades them.
#include "tools/sampledata/road_network.h"
#include "tools/sampledata/settlement_selection.h"

// Adds a node per settlement (node i = settlement i) and the local roads between them; they are
// joined into one net by JoinComponents once the known crossings' roads are in.
void BuildBaseRoads(RoadNetwork& network, const SettlementSet& settlements);

// Whether a generated road may run straight between the two nodes: not over the Danube off its
// bridges and ferries, not between two countries.
bool RoadMayRun(const RoadNetwork& network, int a, int b);

// Joins the parts of the network (region 0) or of one region's roads (region 1..6) that no road
// joins yet, the smallest part first, each by the shortest road from a node of it to a node of
// another part, by roads that RoadMayRun (a part that no such road can leave stays apart).
// Returns the number of roads added.
int JoinComponents(RoadNetwork& network, uint8_t roadClass, int region);

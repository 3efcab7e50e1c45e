#pragma once
// Proximity graphs over a set of positions, the planar skeletons the roads are drawn on:
//   Gabriel: p and q are linked when no other position lies inside the circle with diameter pq;
//   relative neighbourhood: when no other position is nearer to both p and q than they are to
//   each other (a sparser subgraph of the Gabriel graph that still contains its minimum tree).
// Candidate pairs are each position's k nearest, which finds every link in practice; callers
// that need connectivity join what is left over themselves.
#include <span>
#include <utility>
#include <vector>

#include "tools/sampledata/geometry.h"

enum class ProximityRule { Gabriel, RelativeNeighbourhood };

// Linked pairs (i < j), ascending.
std::vector<std::pair<int, int>> ProximityLinks(std::span<const MapPosition> positions, ProximityRule rule,
                                                size_t candidates = 12);

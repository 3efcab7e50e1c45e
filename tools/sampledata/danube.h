#pragma once
// The course of the Danube where both its banks are places of the set: from Devín below
// Bratislava to where it leaves Hungary below Mohács, and from Ostrov to the head of the delta
// (along the Măcin arm, which parts Brăila county from Dobrogea). The main channel only: the
// Szentendre and Csepel islands lie on the side of the arm that joins them to the land by road.
// The points are public facts to within a few hundred metres, and the course passes exactly
// through the bridges and ferries of the crossing table.
#include <vector>

#include "tools/sampledata/geometry.h"

// Where the straight segment from a to b meets the Danube, from a towards b.
std::vector<MapPosition> DanubeMeetings(MapPosition a, MapPosition b);

enum class DanubeBank { Away, Left, Right };  // Left and Right as seen downstream

// The bank that p lies on, or Away when it is farther than `within` from the river.
DanubeBank BankOf(MapPosition p, double within);

/*
 * Rebuilds the visibility flags from nothing on each call: all are cleared, a base set is switched
 * on, and the switch adjusts it for the scale.
 */
#include "mapview/auto_visibility.h"

#include "engine/t_beallitas.h"

namespace {

// RoadClass codes, the index of TBeallitas::RoadVisible.
enum : int { DirtRoad = 0, CountyRoad = 1, NationalRoad = 2, EuropeanRoad = 3, Motorway = 4, InSettlementRoad = 10 };
// SettlementClass codes, the index of TBeallitas::SettlementVisible.
enum : int { Village = 0, Commune = 1, SmallTown = 2, Town = 3, City = 4 };

}  // namespace

void ApplyAutoVisibility(TBeallitas& settings, int scaleIndex) {
  if (!settings.AutoVisibility) return;
  auto& road = settings.RoadVisible;
  auto& settlement = settings.SettlementVisible;
  road.fill(false);
  settlement.fill(false);
  road[NationalRoad] = road[EuropeanRoad] = road[Motorway] = road[InSettlementRoad] = true;
  settlement[City] = true;
  switch (scaleIndex) {
    case 1: break;
    case 2:
      // The one case that takes a class away from the base set.
      road[InSettlementRoad] = false;
      settlement[Town] = true;
      break;
    case 3:
    case 4:
      road[CountyRoad] = true;
      settlement[SmallTown] = settlement[Town] = true;
      break;
    case 5:
      road[CountyRoad] = true;
      settlement[Commune] = settlement[SmallTown] = settlement[Town] = true;
      break;
    default:
      // An index outside 1..9, such as 0 or 12, keeps the base set and so looks like scale 1.
      if (scaleIndex < 6 || scaleIndex > 9) break;
      // Roads are set one by one because a fill would also switch on codes 5..9.
      road[DirtRoad] = road[CountyRoad] = true;
      settlement.fill(true);
      break;
  }
}

#pragma once
// The automatic choice of the road and settlement classes shown at each scale.
class TBeallitas;

// With settings.AutoVisibility set, overwrites the live visibility flags (which the settings
// file saves) for scaleIndex 1..9; otherwise leaves them. Road codes 5..9 stay hidden.
//   scale  roads shown                                     settlements shown
//   1      National, European, Motorway, InSettlement      City
//   2      National, European, Motorway                    Town, City
//   3, 4   County and up, InSettlement                     SmallTown, Town, City
//   5      County and up, InSettlement                     Commune and up
//   6..9   every class                                     every class
void ApplyAutoVisibility(TBeallitas& settings, int scaleIndex);

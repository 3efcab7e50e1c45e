#pragma once
// Route-flag cloth, column i = 1..9 right of the pole (index i - 1 here).
inline constexpr int FlagClothBase[9] = {4, 4, 4, 3, 3, 3, 4, 4, 5};    // pixels above the foot
inline constexpr int FlagLowerHeight[9] = {1, 1, 2, 4, 5, 6, 6, 7, 7};  // pixels of the lower colour

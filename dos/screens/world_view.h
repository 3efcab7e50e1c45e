#pragma once
// What part of the world ZOMADOS shows and where on the screen: one instance for the run, shared
// by the program body, the map drawing, the map browser and the route display.
//   WorldRect     the part of the world shown, MapUnits, X1 < X2 and Y1 < Y2 (Y grows south)
//   MapViewport   the screen rectangle of the map, absolute pixels, corners included: the whole
//                 screen between the key bars, or its right half beside the route list
//   CurrentPoint  the point last read by ReadPointSettlement or visited by FitViewToRoute,
//                 MapUnits; the map browser marks the chosen settlement there
// The ZoomStack holds the earlier world rectangles of the map browser.
#include <array>
#include <cstddef>
#include <cstdint>

// The whole world frame in MapUnits.
inline constexpr int32_t WorldFrameWidth = 11250, WorldFrameHeight = 7500;

struct WorldRectangle {
  int32_t X1 = 0, Y1 = 0, X2 = WorldFrameWidth, Y2 = WorldFrameHeight;
  int32_t Width() const { return X2 - X1; }
  int32_t Height() const { return Y2 - Y1; }
  bool operator==(const WorldRectangle&) const = default;
};

struct ViewportRectangle {
  int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const ViewportRectangle&) const = default;
};

struct WorldPoint {
  int32_t X = 0, Y = 0;
  bool operator==(const WorldPoint&) const = default;
};

struct WorldView {
  WorldRectangle WorldRect;
  ViewportRectangle MapViewport;
  WorldPoint CurrentPoint;
};

// Up to ten earlier views, each kept as the low 16 bits of X1, Y1, X2, Y2 (every world
// coordinate fits in 16 bits); Views[0 .. Depth - 1], the top last. The map browser pushes and
// pops them; the program body and the route list empty the stack by setting Depth to 0.
inline constexpr size_t ZoomStackPlaces = 10;

struct ZoomStack {
  std::array<std::array<int16_t, 4>, ZoomStackPlaces> Views{};
  uint8_t Depth = 0;
};

#pragma once
// A small data set for the place picker: region 1 with four towns in up to three languages
// (Romanian, Hungarian, German), region 2 with four Hungarian names that test the Hungarian
// letter order, and optionally region 4 with a run of numbered names "A000", "A001", ... for
// the window edges, and on request a hidden region 5 whose names "A0005", "A0015", ... fall
// between them in the master index. The shown regions are loaded, so their settlements have
// global points.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/common.h"
#include "engine/map_engine.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

struct PlaceWorld {
  TempDir Dir;
  ProgramDirScope Scope{Dir.Path()};
  MapEngine Map;
  uint16_t ClujSettlement = 0;
  LocalPoint ClujPoint{0};

  // numbered: how many names region 4 holds (0: the region stays empty and hidden);
  // hiddenBetween: region 5 holds a hidden name after each of them.
  explicit PlaceWorld(int numbered = 0, bool showRegion2 = true, bool hiddenBetween = false) {
    DataSetBuilder data;
    RegionBuilder& r1 = data.Region(1);
    SettlementDetails cluj;
    cluj.PostalCode = "400001";
    cluj.County = r1.County("CJ", "Cluj");
    ClujPoint = r1.Settlement(2000, 2000, {{'R', "Cluj"}, {'H', "Kolozsvár"}, {'G', "Klausenburg"}}, cluj);
    ClujSettlement = r1.SettlementOf(ClujPoint);
    r1.Settlement(3000, 2200, {{'R', "Turda"}, {'H', "Torda"}, {'G', "Thorenburg"}});
    r1.Settlement(2600, 3000, {{'R', "Alba Iulia"}, {'H', "Gyulafehérvár"}});
    r1.Settlement(4000, 2600, {{'R', "Sibiu"}, {'H', "Nagyszeben"}, {'G', "Hermannstadt"}});
    RegionBuilder& r2 = data.Region(2);
    for (const char* name : {"Orosháza", "Öcsöd", "Pécs", "Tata"}) r2.Settlement(1000, 1000, {{'H', name}});
    RegionBuilder& r4 = data.Region(4);
    for (int i = 0; i < numbered; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "A%03d", i);
      r4.Settlement(static_cast<MapUnit>(500 + i % 100), 500, {{'R', name}});
      if (hiddenBetween) {
        std::snprintf(name, sizeof name, "A%03d5", i);
        data.Region(5).Settlement(static_cast<MapUnit>(500 + i % 100), 600, {{'R', name}});
      }
    }
    data.Write(Dir.Path());

    Map.InitRegions();
    for (TOrszag& region : Map.Regions) region.Shown = false;
    Map.Region(1).Shown = true;
    Map.Region(2).Shown = showRegion2;
    Map.Region(4).Shown = numbered > 0;
    for (int r = 1; r <= RegionCount; ++r) Map.Region(r).Name = "Region " + std::to_string(r);
    Map.Settings.SetDefaults();
    EXPECT_TRUE(Map.LoadShownRegions());
  }
};

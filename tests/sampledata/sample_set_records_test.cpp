// The written sample set: every file loads through the readers and the engine's region loading,
// and every reference between records lands on a record that says the same.
#include <gtest/gtest.h>

#include <set>

#include "engine/common.h"
#include "engine/map_engine.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"
#include "tests/sampledata/written_set.h"

namespace {

// Follows the link both ways: from a point to its settlement, and from the settlement's PointIndex
// back to the point.
TEST(SampleSetRecords, PointsAndSettlementsReferToEachOther) {
  for (int region = 1; region <= RegionCount; ++region) {
    SCOPED_TRACE("region " + std::to_string(region));
    const WrittenRegion& r = WrittenSet().Regions[static_cast<size_t>(region - 1)];
    ASSERT_FALSE(r.Settlements.empty());
    // Counts the points of kind Own per settlement.
    std::vector<int> ownPoints(r.Settlements.size(), 0);
    for (size_t p = 0; p < r.Points.size(); ++p) {
      const PointRecord& point = r.Points[p];
      EXPECT_LE(point.X, 11250u);
      EXPECT_LE(point.Y, 7500u);
      if (auto s = point.Settlement()) {
        ASSERT_LT(*s, r.Settlements.size()) << "point " << p + 1;
        // Points of other kinds may name a settlement too, but only its own point has to be the
        // one it refers back to.
        if (point.KindOfPoint() == PointKind::Own) {
          EXPECT_EQ(r.Settlements[*s].PointIndex, p) << "point " << p + 1;
          ++ownPoints[*s];
        }
      }
    }
    for (size_t s = 0; s < r.Settlements.size(); ++s) {
      const SettlementRecord& settlement = r.Settlements[s];
      // The loop over points cannot notice a settlement that no point claims; this count does, and
      // it also rules out a second own point.
      EXPECT_EQ(ownPoints[s], 1) << "settlement " << s;
      EXPECT_LE(settlement.Class, 4);
      EXPECT_LT(settlement.County, r.Counties.size());
      EXPECT_TRUE(settlement.PostalCode.empty());
      // NoneWord means that no centre is set, so it must not be used as an index.
      if (settlement.AdminCentre != NoneWord) {
        ASSERT_LT(settlement.AdminCentre, r.Settlements.size());
        EXPECT_NE(settlement.AdminCentre, s);
        EXPECT_EQ(settlement.Class, 0) << "only villages have a centre";
      }
    }
  }
}

// NameRef has two meanings. With one name it is a record number in the first language's index;
// with more it is the first of NameCount consecutive entries in Variants. NameRef 40 with
// NameCount 3 means variants 40, 41 and 42, for the region's first three languages in order.
TEST(SampleSetRecords, NamesFollowTheRegionsLanguageOrder) {
  for (int region = 1; region <= RegionCount; ++region) {
    SCOPED_TRACE("region " + std::to_string(region));
    const WrittenRegion& r = WrittenSet().Regions[static_cast<size_t>(region - 1)];
    const std::string_view languages = RegionSetups[static_cast<size_t>(region - 1)].Languages;
    std::vector<std::set<size_t>> named(languages.size());  // name records reached, per language
    for (size_t s = 0; s < r.Settlements.size(); ++s) {
      const SettlementRecord& settlement = r.Settlements[s];
      ASSERT_GE(settlement.NameCount, 1);
      ASSERT_LE(settlement.NameCount, languages.size());
      if (settlement.NameCount == 1) {
        ASSERT_LT(settlement.NameRef, r.NameIndexes[0].size());
        EXPECT_EQ(r.NameIndexes[0][settlement.NameRef].Settlement(), s);
        named[0].insert(settlement.NameRef);
        continue;
      }
      // Checks the end of the whole run once, so that the loop below can read each variant without
      // a check of its own.
      ASSERT_LE(settlement.NameRef + settlement.NameCount, r.Variants.size());
      for (size_t k = 0; k < settlement.NameCount; ++k) {
        const NameVariant& v = r.Variants[settlement.NameRef + k];
        EXPECT_EQ(v.LanguageLetter, languages[k]) << "variant " << k << " of settlement " << s;
        ASSERT_LT(v.NameIndex, r.NameIndexes[k].size());
        // The name record must lead back to the same settlement, so two settlements cannot share
        // one.
        EXPECT_EQ(r.NameIndexes[k][v.NameIndex].Settlement(), s);
        named[k].insert(v.NameIndex);
      }
    }
    // The checks above start from settlements and would miss a name record that none refers to.
    // The sets hold distinct record numbers, so equal sizes mean that each record was reached.
    for (size_t k = 0; k < languages.size(); ++k)
      EXPECT_EQ(named[k].size(), r.NameIndexes[k].size()) << "every name record belongs to its settlement";
  }
}

TEST(SampleSetRecords, RoadsLieInsideTheirFiles) {
  for (int region = 1; region <= RegionCount; ++region) {
    SCOPED_TRACE("region " + std::to_string(region));
    const WrittenRegion& r = WrittenSet().Regions[static_cast<size_t>(region - 1)];
    for (size_t i = 0; i < r.Roads.size(); ++i) {
      const RoadRecord& road = r.Roads[i];
      // Point numbers start at 1, so 0 is invalid and the number of points is itself a valid end.
      ASSERT_GE(road.From, 1);
      ASSERT_LE(road.From, r.Points.size());
      ASSERT_GE(road.To, 1);
      ASSERT_LE(road.To, r.Points.size());
      EXPECT_NE(road.From, road.To);
      EXPECT_GE(road.Length, 1) << "every road is measured";
      EXPECT_TRUE(road.Class <= 4 || road.Class == 10) << int(road.Class);
      // FirstShape is checked only for roads that have shape points. The sum is one past the last
      // of them and may equal the size: first 90 with 10 points fits a table of 100.
      if (road.ShapeCount > 0) {
        EXPECT_LE(road.FirstShape + road.ShapeCount, r.Shapes.size());
      }
      // NoRoadName marks a road without a number and is not an index into RoadNames.
      if (road.RoadNameIndex != NoRoadName) {
        EXPECT_LT(road.RoadNameIndex, r.RoadNames.size());
      }
    }
    for (const RoadNameRecord& n : r.RoadNames) {
      EXPECT_FALSE(n.Number.empty());
      EXPECT_LE(n.Number.size(), 5u);
    }
  }
}

// A crossing is a pair of points, one in each region, that must have exactly the same coordinates.
TEST(SampleSetRecords, CrossingsJoinTwoRegionsAtOnePlace) {
  const WrittenDataSet& set = WrittenSet();
  ASSERT_FALSE(set.Crossings.empty());
  for (const CrossingRecord& c : set.Crossings) {
    // These range checks must stop the test on failure, because the values are used as indexes
    // right below.
    ASSERT_TRUE(c.RegionA >= 1 && c.RegionA <= 6 && c.RegionB >= 1 && c.RegionB <= 6);
    EXPECT_NE(c.RegionA, c.RegionB);
    const auto& pointsA = set.Regions[c.RegionA - 1].Points;
    const auto& pointsB = set.Regions[c.RegionB - 1].Points;
    ASSERT_TRUE(c.PointA >= 1 && c.PointA <= pointsA.size());
    ASSERT_TRUE(c.PointB >= 1 && c.PointB <= pointsB.size());
    EXPECT_EQ(pointsA[c.PointA.Value() - 1u].X, pointsB[c.PointB.Value() - 1u].X);
    EXPECT_EQ(pointsA[c.PointA.Value() - 1u].Y, pointsB[c.PointB.Value() - 1u].Y);
  }
}

// ZOMA's own start-up path: every region shown, loaded into the point table and the road graph
// and joined through the crossings.
TEST(SampleSetRecords, LoadShownRegionsLoadsTheWholeSet) {
  const WrittenDataSet& set = WrittenSet();
  // None of the engine's calls is given a directory, so the scope is set up before them and stays
  // until the test ends.
  ProgramDirScope scope(WrittenSetDir());
  MapEngine engine;
  engine.InitRegions();
  ASSERT_TRUE(engine.CheckDataFiles());
  // The totals below are taken over all regions, so none may be left out.
  for (TOrszag& region : engine.Regions) region.Shown = true;
  ASSERT_TRUE(engine.LoadShownRegions());
  size_t points = 0, roads = 0;
  for (const WrittenRegion& r : set.Regions) points += r.Points.size(), roads += r.Roads.size();
  EXPECT_EQ(engine.PointCount, points);
  // Each crossing adds one edge to those of the roads: 1000 roads and 20 crossings give 1020.
  EXPECT_EQ(engine.Matrix.EdgeCount(), roads + set.Crossings.size());
  for (int region = 1; region <= RegionCount; ++region) {
    const TOrszag& o = engine.Region(region);
    const WrittenRegion& r = set.Regions[static_cast<size_t>(region - 1)];
    ASSERT_TRUE(o.Loaded);
    for (const SettlementRecord& s : r.Settlements) {
      // GlobalOf turns the region's own point number, counted from 1, into the index in the
      // engine's common point table. A wrong offset for a region would show here as another
      // settlement's class or an empty name.
      const MapPoint& p = engine.Points[o.GlobalOf(LocalPoint(s.PointIndex + 1))];
      EXPECT_EQ(p.Class, s.Class);
      EXPECT_FALSE(p.Name.empty());
    }
  }
}

}  // namespace

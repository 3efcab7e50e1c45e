#pragma once
// The whole sample data set: the settlements and the finished network described region by region
// into the data set builder, which sorts the name indexes and writes the files, and ZOMADOS's
// travel times between the crossings beside it.
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/datafiles/crossing_link_record.h"
#include "tools/dataset/data_set_builder.h"
#include "tools/sampledata/road_network.h"
#include "tools/sampledata/settlement_selection.h"

inline constexpr std::string_view CrossingLinksFile = "koztes.dat";

struct SampleDataSet {
  // Finished: every record of the region files, the master index and the crossings. The
  // settlement selection's text is in the DataCharset already.
  DataSetBuilder Records{GivenText::DataCharset};
  std::vector<CrossingLink> CrossingLinks;
};

// Throws std::runtime_error when a limit of the data files would be broken.
SampleDataSet AssembleDataSet(const SettlementSet& settlements, const RoadNetwork& network);

// The builder's files and "koztes.dat".
void WriteDataSet(SampleDataSet& set, const std::filesystem::path& dir);

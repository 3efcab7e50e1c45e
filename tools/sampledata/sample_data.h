#pragma once
// The bundled sample data set, built from the gazetteer extract: settlements, the generated road
// network, and every file of the six regions with the shared files. Deterministic: the same
// extract gives the same bytes.
#include <filesystem>
#include <string>

#include "tools/sampledata/data_set.h"

// dataDir holds settlements.tsv and counties.tsv.
SampleDataSet BuildSampleData(const std::filesystem::path& dataDir);

// Settlements, points, roads, shape points, road numbers and names per region, and the
// crossings: a few lines for the build log.
std::string SummaryText(const SampleDataSet& set);

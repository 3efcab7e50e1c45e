#pragma once
// A picture of the data set for a look: roads coloured by class (motorways red, European roads
// orange, national yellow, county white, dirt grey, town roads blue), settlements as dots
// growing with their class, crossings as green squares; pixelsPerKm pixels per kilometre, of the
// whole WorldFrame or of a part of it.
#include <filesystem>

#include "tools/sampledata/data_set.h"

struct PictureArea {
  int Left = 0, Top = 0, Right = 11250, Bottom = 7500;  // MapUnits
};

// Throws std::runtime_error when the file cannot be written.
void WriteNetworkPng(const SampleDataSet& set, const std::filesystem::path& file, int pixelsPerKm,
                     PictureArea area = {});

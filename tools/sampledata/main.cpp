// zoma_sampledata: builds the sample data set from the gazetteer extract and writes it.
//   zoma_sampledata --data <folder with settlements.tsv and counties.tsv> --out <folder>
//                   [--png <file> [--png-scale <pixels per km>] [--png-area <left top right bottom>]]
//                   [--quiet]
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "tools/sampledata/sample_data.h"
#ifdef ZOMA_SAMPLEDATA_PNG
#include "tools/sampledata/network_png.h"
#endif

// Ends with 0 when the data set was written, 1 when an exception stopped the work and 2 when the
// arguments could not be used.
int main(int argc, char** argv) {
  std::filesystem::path data, out, png;
  int pngScale = 1;
  std::array<int, 4> area = {0, 0, 11250, 7500};
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that needs a value but stands last matches no branch below and ends in the usage
    // text.
    const bool hasValue = i + 1 < argc;
    if (arg == "--data" && hasValue)
      data = argv[++i];
    else if (arg == "--out" && hasValue)
      out = argv[++i];
    else if (arg == "--png" && hasValue)
      png = argv[++i];
    else if (arg == "--png-scale" && hasValue)
      pngScale = std::atoi(argv[++i]);
    else if (arg == "--png-area" && i + 4 < argc)
      for (int& v : area) v = std::atoi(argv[++i]);
    else if (arg == "--quiet")
      quiet = true;
    else {
      std::fprintf(stderr,
                   "usage: %s --data DIR --out DIR [--png FILE [--png-scale N] [--png-area L T R B]] [--quiet]\n",
                   argv[0]);
      return 2;
    }
  }
  // std::atoi yields 0 for text that is not a number, so "--png-scale x" is refused here; the
  // range is checked even when no picture is asked for.
  if (data.empty() || out.empty() || pngScale < 1 || pngScale > 8) {
    std::fprintf(stderr,
                 "usage: %s --data DIR --out DIR [--png FILE [--png-scale 1..8] [--png-area L T R B]] [--quiet]\n",
                 argv[0]);
    return 2;
  }
  try {
    std::filesystem::create_directories(out);
    SampleDataSet set = BuildSampleData(data);
    // Written before the picture, so a picture that fails gives exit code 1 but leaves the data
    // set in the output folder.
    WriteDataSet(set, out);
    if (!png.empty()) {
#ifdef ZOMA_SAMPLEDATA_PNG
      WriteNetworkPng(set, png, pngScale, {area[0], area[1], area[2], area[3]});
#else
      // Only a notice: the run goes on to the summary and still ends with 0.
      std::fprintf(stderr, "zoma_sampledata: built without libpng, no picture written\n");
#endif
    }
    if (!quiet) std::fputs(SummaryText(set).c_str(), stdout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zoma_sampledata: %s\n", e.what());
    return 1;
  }
  return 0;
}

#pragma once
// Data files are named in different letter cases by the programs and the data sets
// ("Atkelok.dat", "atkelok.dat"); a name is looked up in its directory without regard to case.
#include <filesystem>
#include <optional>
#include <string_view>

// Whether two file names are equal ignoring ASCII case.
bool FileNamesEqualNoCase(std::string_view a, std::string_view b);

// The existing file in dir whose name equals name ignoring ASCII case; an exact match wins.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& dir, std::string_view name);

// The path a writer should use: the existing file's own spelling, else dir / name.
std::filesystem::path PathForWriting(const std::filesystem::path& dir, std::string_view name);

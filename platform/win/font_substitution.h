#pragma once
// The old Windows faces and the installed fonts that stand in for them. The mapping itself is
// the fontconfig file zoma-fonts.conf, which the build puts beside the executables; the table
// here lists the same pairs for checks and for Qt's own substitution list.
#include <span>
#include <string>

struct FaceSubstitution {
  const char* OldFace;
  const char* Face;
};

std::span<const FaceSubstitution> OldFaceSubstitutions();

inline constexpr const char* FontConfigFileName = "zoma-fonts.conf";

// Loads programDir + zoma-fonts.conf into this process's fontconfig configuration and enters
// the table's pairs into Qt's substitution list. Call it before the QApplication is created
// (Qt keeps what it has resolved once). False when the file is missing or not valid; the Qt
// substitutions are made either way.
bool InstallFontSubstitutions(const std::string& programDir);

// The family fontconfig picks for a face name, as it stands now in this process.
std::string FontconfigFamilyFor(const std::string& face);

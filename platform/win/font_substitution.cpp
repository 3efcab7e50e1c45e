/*
 * Makes old face names resolve to installed families by two routes, Qt's substitution list and
 * fontconfig's current configuration. FontconfigFamilyFor then queries that configuration, so its
 * answers reflect the file only after InstallFontSubstitutions has loaded it.
 */
#include "platform/win/font_substitution.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <filesystem>

namespace {

constexpr FaceSubstitution Substitutions[] = {
    {"Arial Narrow CE", "Liberation Sans Narrow"},
    {"Zoma", "Liberation Sans Narrow"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Fixedsys", "Liberation Mono"},
};

}  // namespace

std::span<const FaceSubstitution> OldFaceSubstitutions() { return Substitutions; }

bool InstallFontSubstitutions(const std::string& programDir) {
  for (const FaceSubstitution& s : Substitutions)
    QFont::insertSubstitution(QString::fromLatin1(s.OldFace), QString::fromLatin1(s.Face));
  // The name is appended without a separator, so programDir must end in one.
  const std::string path = programDir + FontConfigFileName;
  std::error_code error;
  // With an error code the check does not throw; a path that cannot be examined counts as missing.
  if (!std::filesystem::is_regular_file(path, error)) return false;
  FcConfig* config = FcConfigGetCurrent();
  return config != nullptr && FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue);
}

std::string FontconfigFamilyFor(const std::string& face) {
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return {};
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
  // FcFontMatch expects a pattern that has been through both substitution calls, the
  // configuration's rules first and the defaults after.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string family;
  FcChar8* name = nullptr;
  // name points into match, so the text is copied before match is destroyed. Without a match the
  // result stays empty.
  if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name != nullptr)
    family = reinterpret_cast<const char*>(name);
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return family;
}

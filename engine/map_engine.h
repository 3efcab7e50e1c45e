#pragma once
// The engine half of the map control: it owns the regions (and, as they are built, the point
// table, the road graph and the settings) and carries the engine's operations on them. The Qt
// map widget extends it with drawing and the mouse, so the whole engine runs without a window.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/datafiles/data_error.h"
#include "engine/datafiles/point_indexed.h"
#include "engine/datafiles/point_types.h"
#include "engine/engine_window.h"
#include "engine/map_point.h"
#include "engine/region_table.h"
#include "engine/route_lists.h"
#include "engine/route_request.h"
#include "engine/route_services.h"
#include "engine/t_beallitas.h"
#include "engine/t_matrix.h"
#include "engine/t_orszag.h"

// What SaveConfig managed: a failed configuration file is not followed by the settings file.
// SettingsFileKept: the settings file exists but does not read, so it was left as it is.
enum class ConfigSaveResult { Saved, ConfigFileFailed, SettingsFileFailed, SettingsFileKept };

// A rectangle in map units, right and bottom included.
struct MapRect {
  int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const MapRect&) const = default;
};

class MapEngine {
 public:
  MapEngine() = default;
  virtual ~MapEngine() = default;
  MapEngine(const MapEngine&) = delete;
  MapEngine& operator=(const MapEngine&) = delete;

  // Creates the six regions and their languages; reads every letter-start file, so a missing
  // or unreadable one throws DataError.
  void InitRegions();
  // The region 1..6 holding global point p; 6 when no loaded region holds it.
  int RegionOfPoint(GlobalPoint p) const;
  // Every region's points, settlements, variants, roads, road-numbers and shape-points files and
  // each language's letter-start file and name index can be opened, shown regions or not.
  bool CheckDataFiles() const;
  // The first of those files, in the order CheckDataFiles tests them, that cannot be opened.
  std::optional<std::string> MissingDataFile() const;

  // Region loading. Points are numbered globally in load order; a region once loaded stays
  // loaded. A region whose load fails leaves the point numbering and the road graph as they were
  // before it, so a later load of it numbers and joins its points afresh.
  bool Load(int region);
  int LoadPoints(int region);  // the number of point records, -1 on failure
  bool LoadRoads(int region);
  bool ReloadNames(int region);
  int CountRecordsToLoad() const;
  bool LoadShownRegions();
  bool LoadAddedRegions();
  // Joins the loaded regions through the border crossings not yet joined. A crossing naming a
  // point its region does not have is skipped. Throws DataError when the crossing file cannot be
  // read.
  void LoadCrossings();
  // What the last failed LoadPoints, LoadRoads or ReloadNames met; none when memory ran out.
  std::optional<DataError> LoadError;

  // The configuration file "ZOMA.CFG" in ProgramDir: 17 lines of settings file name, language
  // (0..4, 4 read as Hungarian by the windows), zoom, centre and each region's shown flag and
  // name language. Reading falls back to fixed values on any failure of the file and loads the
  // settings file either way: the one line 1 names, or "zoma.ini" when the file failed and line
  // 1 is no usable name; a named file that does not exist falls back to "zoma.ini". Lines end
  // in CR LF, LF or CR. Both files are written whole or not at all (atomic_file.h); SaveConfig
  // writes the settings file only after the configuration file, and never over a settings file
  // that exists and does not read. WriteDefaultConfig gives false when it failed.
  void ReadConfig();
  ConfigSaveResult SaveConfig();
  bool WriteDefaultConfig();

  // Route computation: the legs of the request in Matrix searched one after another under
  // Matrix.Mode, listed into Route, summed per road class, and the map centred on the route.
  void ComputeRoute();
  void ListLeg(GlobalPoint legEnd);
  MapRect RouteBounds();
  void NewRoute();
  void ModifyRoute();
  void ClearRoute();

  // Projection and scales. The picture is 1200 x 800 pixels; the view around the centre
  // settlement is as wide in map units as the screen's width in centimetres at the scale.
  static constexpr int PictureWidth = 1200, PictureHeight = 800;
  void ComputeView(int width);
  int ScreenX(uint32_t x) const;  // map unit -> picture column, clamped to 0..1200
  int ScreenY(uint32_t y) const;  // map unit -> picture row, clamped to 0..800
  uint32_t MapX(int px) const;    // picture column -> map unit
  uint32_t MapY(int py) const;
  void ComputeOverview(bool recenter);
  // The finest scale whose view around the current centre holds the box with its margin.
  void FitScale(const MapRect& box);
  // Takes the centre's position and name from CentrePoint and recomputes the view.
  void ApplyCentre();
  // The settlement nearest to a map position (x, y in map units) among the shown regions'
  // points, plain points too in the maintenance mode; a tie goes to the lower point number and
  // there is no distance limit. onlyVisible counts only the visible settlement classes and falls
  // back to all of them; with none at all, point 1112 when it is loaded, else the first loaded
  // settlement, else 0. Shows TxtCentrePrompt in the centre label meanwhile.
  GlobalPoint NearestPoint(int x, int y, bool onlyVisible);

  TOrszag& Region(int i) { return Regions.at(static_cast<size_t>(i - 1)); }
  const TOrszag& Region(int i) const { return Regions.at(static_cast<size_t>(i - 1)); }

  std::array<TOrszag, RegionCount> Regions;
  // The point table: entry p is global point p, valid for the points of loaded regions.
  PointIndexed<MapPoint, GlobalPoint> Points = PointIndexed<MapPoint, GlobalPoint>(PointTableSize);
  GlobalPoint PointCount{0};  // global point numbers given out so far
  TMatrix Matrix;
  int UiLanguage = 1;  // 0 Romanian, 1 Hungarian, 2 German, 3 Slovak, 4 as Hungarian
  // The centre settlement. The configuration names it region-local, a point of CentreRegion:
  // ConfigCentre holds that number until LoadShownRegions makes it the global CentrePoint (none,
  // 0, until then) and drops it.
  std::optional<LocalPoint> ConfigCentre = LocalPoint{0};
  GlobalPoint CentrePoint{0};
  int CentreRegion = 1;
  int GaugeStep = 200;
  int ScaleIndex = 2;  // zoom level 1..9, 1 the coarsest
  uint16_t OverviewMinX = 65535, OverviewMinY = 65535, OverviewMaxX = 0, OverviewMaxY = 0;
  double Factor = 1;  // pixels per map unit
  uint32_t CentreX = 0, CentreY = 0;
  std::string CentreName;
  uint32_t ViewLeft = 0, ViewTop = 0, ViewRight = 0, ViewBottom = 0;  // map units
  TBeallitas Settings;
  // Set when the user accepted settings in a dialog during this run: keeping a settings file
  // that does not read then loses them, and the shut-down says so.
  bool SettingsChosen = false;
  std::string ConfigFileName = "ZOMA.CFG";
  std::string HelpFile;         // the application's help file
  char DecimalSeparator = '.';  // of the user's locale, for the settings file

  RouteLists Route;
  std::array<uint16_t, 11> KmPerRoadClass{};  // whole km of the route per road class 0..10

  // The windows the engine tells; headless stand-ins until the program plugs in its own.
  RecordingEngineWindow HeadlessWindow;
  EngineWindow* Window = &HeadlessWindow;
  RecordingSearchDisplay HeadlessDisplay;
  SearchDisplay* Display = &HeadlessDisplay;
  RecordingMessages HeadlessMessages;
  MessageService* Messages = &HeadlessMessages;
  RecordingRouteWindows HeadlessRouteWindows;
  RouteWindows* RouteUi = &HeadlessRouteWindows;
  RouteRequestDialog* WaypointsDialog = nullptr;
  std::string CrossingsFileName;
  uint16_t WorldWidth = 0, WorldHeight = 0;  // MapUnits
};

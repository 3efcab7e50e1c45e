#pragma once
// The engine's route request dialog on the waypoints dialog: NewRoute and ModifyRoute call Run,
// which creates TUtiPontokForm, fills it from the current request (a new route: no places and
// the route type of the last one), runs it through the services' dialog runner and hands back
// what it holds after OK. It lives as a child of its owner widget (the map control), so it goes
// when the map control goes.
#include <QObject>
#include <optional>

#include "app/app_services.h"
#include "engine/route_request.h"

class MapEngine;
class QWidget;
class TUtiPontokForm;

class WaypointsDialog : public QObject, public RouteRequestDialog {
 public:
  // The services are copied; what they point to must outlive the owner. The dialogs open over
  // owner's window. The waypoints dialog's averages button edits map's live settings.
  WaypointsDialog(MapEngine& map, const AppServices& services, QWidget* owner);

  std::optional<RouteRequest> Run(const RouteRequest* current) override;

 private:
  MapEngine& map_;
  AppServices services_;
  QWidget* owner_;
};

// The opening protocol's two halves: the dialog filled from a request (ten intermediate points
// at most, the route type selected), and the request read back from it (names cut to 25
// characters).
void FillWaypointsForm(TUtiPontokForm& form, const RouteRequest& request);
RouteRequest ReadWaypointsForm(const TUtiPontokForm& form);

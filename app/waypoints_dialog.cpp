/*
 * Carries a route request through a modal form and back. Run fills a form that lives only for the
 * call, hands it to the dialog runner and, if accepted, reads a new request from it; the request
 * passed in is never changed. Names are code page 1250 in requests and QString in the form.
 */
#include "app/waypoints_dialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QWidget>

#include "app/utipontok_form.h"
#include "engine/map_engine.h"
#include "platform/win/cp1250_qstring.h"

namespace {

constexpr size_t NameLength = 25;  // characters of a name the route keeps

// Cutting after the conversion counts code page 1250 bytes, one per character, so accented letters
// are not split.
std::string Name(const QString& text) { return QStringToCp1250(text).substr(0, NameLength); }

}  // namespace

WaypointsDialog::WaypointsDialog(MapEngine& map, const AppServices& services, QWidget* owner)
    : QObject(owner), map_(map), services_(services), owner_(owner) {}

// An empty result means either no dialog runner or a dialog not accepted.
std::optional<RouteRequest> WaypointsDialog::Run(const RouteRequest* current) {
  if (!services_.Dialogs) return std::nullopt;
  TUtiPontokForm form(map_, services_, owner_ ? owner_->window() : nullptr);
  RouteRequest fresh;  // a new route: no places, the route type of the last one
  fresh.Mode = map_.Matrix.Mode;
  FillWaypointsForm(form, current ? *current : fresh);
  if (services_.Dialogs->Run(form) != QDialog::Accepted) return std::nullopt;
  return ReadWaypointsForm(form);
}

// Waypoints are appended to those the form already holds, so it expects a fresh form.
void FillWaypointsForm(TUtiPontokForm& form, const RouteRequest& request) {
  form.edtKezdoPont->setText(Cp1250ToQString(request.StartName));
  form.StartPoint = request.Start;
  form.EndPoint = request.End;
  form.edtVegPont->setText(Cp1250ToQString(request.EndName));
  for (size_t i = 0; i < request.Waypoints.size(); ++i) {
    const std::string name = i < request.WaypointNames.size() ? request.WaypointNames[i] : std::string();
    if (form.WaypointCount >= TUtiPontokForm::MaxWaypoints) break;
    form.AppendWaypoint(request.Waypoints[i], name);  // one without a point is left out
  }
  // A mode past Cheapest selects Shortest, keeping the button index within the known modes.
  const RouteMode mode = request.Mode <= Cheapest ? request.Mode : Shortest;
  form.radTipusItems[static_cast<size_t>(mode)]->setChecked(true);
}

RouteRequest ReadWaypointsForm(const TUtiPontokForm& form) {
  RouteRequest r;
  r.Start = form.StartPoint;
  r.StartName = Name(form.edtKezdoPont->text());
  r.End = form.EndPoint;
  r.EndName = Name(form.edtVegPont->text());
  for (int k = 0; k < form.WaypointCount && k < TUtiPontokForm::MaxWaypoints; ++k) {
    r.Waypoints.push_back(form.Waypoints[static_cast<size_t>(k)]);
    // A missing row gives an empty name, so both lists stay equally long.
    const QListWidgetItem* row = form.lstPontok->item(k);
    r.WaypointNames.push_back(row ? Name(row->text()) : std::string());
  }
  r.Mode = static_cast<RouteMode>(form.RouteType());
  return r;
}

#pragma once
// Scripted steps for the dialogs of a route request.
#include <functional>
#include <string>

#include "app/helyseg_form.h"
#include "app/utipontok_form.h"
#include "platform/win/dialog_runner.h"

// A place search: the prefix typed, then OK.
inline ScriptedDialogRunner::Step PlacePick(const std::string& prefix) {
  return [prefix](QDialog& d) {
    auto& search = static_cast<THelysegForm&>(d);
    for (const char ch : prefix) search.TypeChar(ch);
    search.btnOk->click();
  };
}

// One step in the waypoints dialog.
inline ScriptedDialogRunner::Step WaypointsStep(std::function<void(TUtiPontokForm&)> step) {
  return [step = std::move(step)](QDialog& d) { step(static_cast<TUtiPontokForm&>(d)); };
}

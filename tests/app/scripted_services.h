#pragma once
// The application's services with every one scripted or recording: dialogs, message boxes, the
// cursor, the printer and a fixed screen, for tests and benchmarks that start the main window
// without a desktop. The owner sets Services.ProgramDir.
#include <optional>
#include <string>

#include "app/app_services.h"

struct ScriptedServices {
  ScriptedDialogRunner Dialogs;
  ScriptedMessageService Messages;
  RecordingScreenCursor Cursor;
  RecordingPrintService Printer;
  FixedScreenMetrics Screen{96, 1280, 1024};
  AppServices Services;

  ScriptedServices() {
    Services.Dialogs = &Dialogs;
    Services.Messages = &Messages;
    Services.Cursor = &Cursor;
    Services.Printer = &Printer;
    Services.Screen = &Screen;
    Services.ExecutablePath = "/opt/zoma/zoma";
  }
  ScriptedServices(const ScriptedServices&) = delete;
  ScriptedServices& operator=(const ScriptedServices&) = delete;
};

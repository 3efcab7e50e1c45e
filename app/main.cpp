// ZOMA's program body: the units' start values, the font substitutions, the application with
// its title, the main window, and the message loop until the main window has closed.
#include <QApplication>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "app/app_services.h"
#include "app/app_title.h"
#include "app/main_form.h"
#include "engine/common.h"
#include "engine/datafiles/file_size_signal.h"
#include "platform/win/font_substitution.h"

namespace {

// The executable's directory, before Qt can tell it: fontconfig must know the substitutions
// before the application resolves its first font.
std::string ExecutableDirectory(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe.parent_path().string() + "/";
}

}  // namespace

int main(int argc, char* argv[]) {
  IgnoreFileSizeLimitSignal();
  CommonInit();
  InstallFontSubstitutions(ExecutableDirectory(argc > 0 ? argv[0] : "zoma"));
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));

  // A window that cannot be made ends the run with a message and a failure code.
  std::unique_ptr<QtAppServices> services;
  std::unique_ptr<TMainForm> mainForm;
  try {
    services = std::make_unique<QtAppServices>(QApplication::arguments());
    mainForm = std::make_unique<TMainForm>(services->Services());
  } catch (const std::exception& error) {
    std::cerr << "zoma: the main window could not be created: " << error.what() << "\n";
    return 1;
  } catch (...) {
    std::cerr << "zoma: the main window could not be created\n";
    return 1;
  }
  mainForm->show();
  const int result = QApplication::exec();
  // A start-up that ended in its failure message is a failed run.
  const bool failed = mainForm->StartupFailed();
  mainForm.reset();
  return failed ? 2 : result;
}

// ZOMA's start-up: from the start of a new process to the end of the main window's first
// activation, when the map is drawn, the introduction pages have been passed and the floating
// windows stand. Each iteration starts this program again as a child on Qt's offscreen
// platform; the child runs the program's start (font substitutions, the application, the main
// window, the first activation with its dialogs answered at once) on a copy of the sample data
// set written beside the executables, and reports through a pipe when the activation has ended.
// The time from spawning the child to that report is the measure; "paints" counts the
// paintings of the main window's widgets until then.
//   BM_StartUp/0: the first run's configuration (region 1 at 1:5,000,000)
//   BM_StartUp/1: every region shown
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/sample_window.h"
#include "platform/win/font_substitution.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr const char* ChildFlag = "--start-up-child";

// The child: argv = program, flag, data directory, pipe descriptor.
int RunChild(int argc, char** argv) {
  const std::string dataDir = argv[2];
  const int report = std::atoi(argv[3]);
  CommonInit();
  InstallFontSubstitutions(ExecutableDirectory().string() + "/");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  ScriptedDialogRunner dialogs;
  dialogs.Add(AcceptDialog());  // the introduction pages
  ScriptedMessageService messages;
  RecordingScreenCursor cursor;
  RecordingPrintService printer;
  QtScreenMetrics screen;
  AppServices services;
  services.Dialogs = &dialogs;
  services.Messages = &messages;
  services.Cursor = &cursor;
  services.Printer = &printer;
  services.Screen = &screen;
  services.ProgramDir = dataDir + "/";
  services.ExecutablePath = argv[0];
  PaintCounter paints;
  TMainForm form(services);
  paints.Window = &form;
  form.show();
  QCoreApplication::processEvents();
  // Paintings still queued for the first map go to the screen before the report.
  QCoreApplication::sendPostedEvents();
  const char verdict = form.Ready && messages.Messages.empty() ? 'R' : 'F';
  const int32_t painted = static_cast<int32_t>(paints.Paints);
  char message[1 + sizeof painted] = {verdict};
  std::memcpy(message + 1, &painted, sizeof painted);
  if (write(report, message, sizeof message) != static_cast<ssize_t>(sizeof message)) return 1;
  close(report);
  (void)argc;
  return verdict == 'R' ? 0 : 1;
}

// A copy of the sample data set with a configuration file, so no first-run dialog is asked.
struct StartUpData {
  explicit StartUpData(bool allRegions) {
    for (const auto& entry : fs::directory_iterator(ExecutableDirectory())) {
      std::string extension = entry.path().extension().string();
      for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (entry.is_regular_file() && (extension == ".dat" || extension == ".idx" || extension == ".bet"))
        fs::copy_file(entry.path(), Dir / entry.path().filename().string());
    }
    std::ofstream config(Dir / "ZOMA.CFG", std::ios::binary);
    config << "zoma.ini\r\n1\r\n2\r\n1\r\n1112\r\nTrue\r\n2\r\n";
    for (int region = 2; region <= 6; ++region) config << (allRegions ? "True" : "False") << "\r\n1\r\n";
  }
  TempDir Dir;
};

void BM_StartUp(benchmark::State& state) {
  const StartUpData data(state.range(0) != 0);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // the offscreen platform unless one is chosen
  const std::string self = (ExecutableDirectory() / "startup_bench").string();
  long long paints = 0;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    std::string dataDir = data.Dir.Path().string(), fd = std::to_string(fds[1]);
    std::vector<char*> args = {const_cast<char*>(self.c_str()), const_cast<char*>(ChildFlag), dataDir.data(), fd.data(),
                               nullptr};
    const auto start = std::chrono::steady_clock::now();
    // The offscreen platform's notes on what it cannot do would fill the report.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &quiet, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
      close(fds[0]);
      close(fds[1]);
      state.SkipWithError("the child could not be started");
      return;
    }
    close(fds[1]);
    char message[1 + sizeof(int32_t)] = {};
    const bool reported = read(fds[0], message, sizeof message) == static_cast<ssize_t>(sizeof message);
    const auto end = std::chrono::steady_clock::now();
    const char verdict = message[0];
    int32_t painted = 0;
    std::memcpy(&painted, message + 1, sizeof painted);
    paints += painted;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!reported || verdict != 'R' || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the child did not start up on the sample data");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["paints"] = benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartUp)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ComputeStatistics("min", Minimum)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], ChildFlag) == 0) return RunChild(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

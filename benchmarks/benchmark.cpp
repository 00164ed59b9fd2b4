// Measures the program side by side with bare baselines, and prints medians and their ratios.
// It needs an X server of its own, with a black screen and no window manager: scripts/benchmark.
#include <xcb/xcb.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "foundations/pile_report.h"
#include "foundations/replace_file.h"
#include "shell/main_window.h"
#include "support/report_files.h"

namespace {

using namespace ostrane;
using Samples = std::vector<double>;

// Sorts its own copy, so the caller's samples keep their order. It needs at least one sample, and
// an odd number has a true middle: of 41 sorted samples, index 20 has 20 on either side.
double median(Samples samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

double millisecondsOf(const auto& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The limit is only printed beside the ratio; the two are not compared, so a run above it still
// ends normally.
void print(const QString& what, double measured, double baseline, const char* unit, double limit) {
  std::printf("%-24s %7.2f %s / %7.2f %s = %.2f  (at most %.2f)\n", qPrintable(what), measured,
              unit, baseline, unit, measured / baseline, limit);
}

/// Watches one pixel of the screen, where a new window opens.
class Screen {
 public:
  Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  ~Screen() { xcb_disconnect(connection_); }

  // Polls every 200 µs, which bounds how finely a start can be timed, and ends only when the pixel
  // reaches the wanted state.
  void waitUntil(bool painted) const {
    while (isPainted() != painted) QThread::usleep(200);
  }

 private:
  bool isPainted() const {
    // An image of the root window includes the child windows visible there, so this pixel shows
    // whatever window has opened over it. Black reads as zero.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const auto request =
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 400, 200, 1, 1, ~0U);
    xcb_get_image_reply_t* image = xcb_get_image_reply(connection_, request, nullptr);
    const bool painted = *xcb_get_image_data(image) != 0;
    std::free(image);
    return painted;
  }

  xcb_connection_t* connection_ = xcb_connect(nullptr, nullptr);
};

struct Launches {
  Samples milliseconds;
  Samples megabytes;
};

// Waits for black first, or the window of the previous launch would end the timing at once. The
// process must stay alive until its status file is read, because /proc drops the entry with the
// process.
void launch(const QString& program, Launches& launches) {
  const Screen screen;
  screen.waitUntil(false);
  QProcess process;
  launches.milliseconds.push_back(millisecondsOf([&] {
    process.start(QApplication::applicationDirPath() + '/' + program, QStringList{});
    screen.waitUntil(true);
  }));
  QFile status(QString("/proc/%1/status").arg(process.processId()));
  status.open(QFile::ReadOnly);
  // A line "VmRSS: 51200 kB" leaves 51200, which makes 50 MB.
  const QString resident = QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0);
  launches.megabytes.push_back(resident.toDouble() / 1024);
  process.kill();
  process.waitForFinished();
}

/// Returns the bare window's start-up time.
double measureStartUp() {
  Launches bare;
  Launches program;
  // The two programs take turns, so a slow spell of the machine falls on both sets of samples.
  for (int round = 0; round < 41; ++round) {
    launch("bare_window", bare);
    launch("ostrane", program);
  }
  print("start-up", median(program.milliseconds), median(bare.milliseconds), "ms", 1.15);
  print("resident memory", median(program.megabytes), median(bare.megabytes), "MB", 1.15);
  return median(bare.milliseconds);
}

/// Runs the event loop until some window has been painted and flushed.
class FirstPaint : public QObject {
 public:
  // The filter sits on the application, where it sees events whatever their receiver, and goes in
  // before the action, so that a paint during the action counts too. painted_ is never reset: each
  // action needs a new FirstPaint.
  void after(const auto& action) {
    qApp->installEventFilter(this);
    action();
    while (!painted_) QApplication::processEvents();
    QApplication::sync();
  }

 private:
  bool eventFilter(QObject* /*receiver*/, QEvent* event) override {
    painted_ |= event->type() == QEvent::Paint;
    return false;
  }

  bool painted_ = false;
};

/// In a process of its own, so that no earlier window has warmed a cache.
void openOnce(const QString& entry) {
  MainWindow window;
  FirstPaint().after([&] { window.show(); });
  auto* action = window.findChild<QAction*>(entry);
  // Prints the number and nothing else, because measureCalculators converts the whole output to a
  // double.
  std::printf("%f", millisecondsOf([&] { FirstPaint().after([&] { action->trigger(); }); }));
}

void measureCalculators(double bareStartUp) {
  const MainWindow window;
  for (const QAction* action : window.findChildren<QAction*>()) {
    if (!action->objectName().startsWith("menu") || action->menu()) continue;
    Samples samples;
    for (int round = 0; round < 9; ++round) {
      QProcess process;
      // Runs this same program again with the action's name as its argument, which sends main to
      // openOnce.
      process.start(QApplication::applicationFilePath(), {action->objectName()});
      process.waitForFinished();
      samples.push_back(process.readAllStandardOutput().toDouble());
    }
    print("opening " + action->objectName(), median(samples), bareStartUp, "ms", 0.5);
  }
}

void measureReport() {
  const Project project;
  const std::vector<std::string> forces(500, "-4567.8");
  writeFile(project.analysis, joined(analysisLines(forces, forces)));
  Samples report;
  Samples bare;
  for (int round = 0; round < 101; ++round) {
    report.push_back(millisecondsOf(
        [&] { pileDiameterReport(project.analysis, project.report, 5000, 1, 1, 25, 0.3, 1); }));
    // The report has just been written, so the baseline can replace it with the same number of
    // bytes.
    const std::string bytes(file_size(project.report), 'x');
    bare.push_back(millisecondsOf([&] {
      std::ifstream file(project.analysis, std::ios::binary);
      for (std::string line; std::getline(file, line);) continue;
      if (replaceFile(project.report, bytes)) std::abort();
    }));
  }
  print("report of 1000 members", median(report), median(bare), "ms", 5);
}

}  // namespace

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  if (argc > 1) {
    openOnce(argv[1]);
  } else {
    // Start-up is measured first, since its bare time is the baseline for opening a calculator.
    measureCalculators(measureStartUp());
    measureReport();
  }
}

/*
 * Builds the main menu, opens the calculator windows from it and carries results between them.
 * Windows are obtained through instance(), which asks windows_ and passes along a callback to
 * wire(). The wire() overloads connect a window's signals to another window or to the notice
 * dialog, so the calculators need not know each other.
 */
#include "shell/main_window.h"

#include <QMenuBar>

#include "detailing/windows/anchorage_window.h"
#include "detailing/windows/bar_arrangement_window.h"
#include "detailing/windows/column_tie_window.h"
#include "detailing/windows/coupling_beam_window.h"
#include "detailing/windows/embedded_plate_window.h"
#include "foundations/windows/pile_report_window.h"
#include "foundations/windows/raft_window.h"
#include "foundations/windows/rock_pile_window.h"
#include "member_design/windows/carbon_fibre_window.h"
#include "member_design/windows/crack_width_window.h"
#include "member_design/windows/deflection_window.h"
#include "member_design/windows/flexure_window.h"
#include "member_design/windows/shear_window.h"
#include "shell/notice_dialog.h"
#include "shell/title_picture.h"

namespace ostrane {

MainWindow::MainWindow() {
  setObjectName("MDIForm1");
  setWindowTitle("Ostrane");
  setCentralWidget(new TitlePicture);
  buildMenu();
  // Must follow buildMenu(), because the size hint depends on the entries in the bar.
  setMinimumWidth(menuBar()->sizeHint().width());  // no entry behind an overflow button
}

// Leaves the event accepted, so the main window closes too once windows_ has discarded the others.
void MainWindow::closeEvent(QCloseEvent* /*event*/) { windows_.discardAll(); }

void MainWindow::buildMenu() {
  struct Entry {
    enum Level { bar, submenu } level;
    const char* name;
    const char* caption;
    void (MainWindow::*action)();  ///< null for an entry that opens a submenu
  };
  // The order matters: a submenu entry belongs to the nearest entry above it that has a null
  // action. "menu5" to "menu8" thus land under "menu30", and "menu9" and "menu11" under "menu90".
  static constexpr Entry entries[] = {
      {Entry::bar, "menu1", "正截面", &MainWindow::open<FlexureWindow>},
      {Entry::bar, "menuxi", "斜截面", &MainWindow::open<ShearWindow>},
      {Entry::bar, "menu3", "裂缝计算", &MainWindow::open<CrackWidthWindow>},
      {Entry::bar, "menu111", "预埋件计算", &MainWindow::open<EmbeddedPlateWindow>},
      {Entry::bar, "menutjw", "碳纤维加固计算", &MainWindow::open<CarbonFibreWindow>},
      {Entry::bar, "menu30", "构造计算", nullptr},
      {Entry::submenu, "menu5", "锚固长度", &MainWindow::open<AnchorageWindow>},
      {Entry::submenu, "menu4", "挠度验算", &MainWindow::open<DeflectionWindow>},
      {Entry::submenu, "menu6", "柱配箍", &MainWindow::open<ColumnTieWindow>},
      {Entry::submenu, "menu7", "钢筋排列", &MainWindow::open<BarArrangementWindow>},
      {Entry::submenu, "menu8", "连梁暗撑", &MainWindow::open<CouplingBeamWindow>},
      {Entry::bar, "menu90", "桩基", nullptr},
      {Entry::submenu, "menu9", "嵌岩桩", &MainWindow::open<RockPileWindow>},
      {Entry::submenu, "menu11", "SATWE结果计算桩径", &MainWindow::open<PileReportWindow>},
      {Entry::bar, "menu12", "筏板计算", &MainWindow::open<RaftWindow>},
      {Entry::bar, "quit", "退出", &MainWindow::quit},
  };

  // Stays null until the first opener, so the table must not place a submenu entry before one.
  QMenu* submenu = nullptr;
  for (const Entry& entry : entries) {
    if (!entry.action) {
      submenu = menuBar()->addMenu(entry.caption);
      // A submenu is represented in the bar by its menuAction(), which therefore gets the object
      // name, just as the plain entries' actions do.
      submenu->menuAction()->setObjectName(entry.name);
      continue;
    }
    // QMenuBar and QMenu pointers have no common type in a conditional expression, hence the cast
    // to their base QWidget.
    QWidget* menu = entry.level == Entry::bar ? static_cast<QWidget*>(menuBar()) : submenu;
    menu->addAction(entry.caption, this, entry.action)->setObjectName(entry.name);
  }
}

template <typename Window>
Window& MainWindow::instance() {
  // The lambda's parameter has the concrete window type, so overload resolution picks the matching
  // wire() at compile time.
  return windows_.get<Window>([this](Window& window) { wire(window); });
}

template <typename Window>
void MainWindow::open() {
  bringForward(instance<Window>());
}

void MainWindow::wire(FlexureWindow& window) {
  // The crack width window is looked up when the signal arrives, not when the connection is made.
  // It is filled in without bringForward(), so the flexure window is not pushed aside by this
  // call.
  connect(&window, &FlexureWindow::calculated, this,
          [this](const HandOver& beam) { instance<CrackWidthWindow>().takeOver(beam); });
}

void MainWindow::wire(RockPileWindow& window) {
  // Passes the request text on unchanged; unlike the pile report's handler, it leaves the dialog's
  // caption alone.
  connect(&window, &RockPileWindow::parameterRefused, this,
          [this](const QString& request) { instance<NoticeDialog>().announce(request); });
}

void MainWindow::wire(PileReportWindow& window) {
  connect(&window, &PileReportWindow::reportWritten, this, [this] {
    // One reference serves both calls, and the caption is cleared before the message is announced.
    auto& dialog = instance<NoticeDialog>();
    dialog.clearCaption();
    dialog.announce("计算完成");
  });
}

}  // namespace ostrane

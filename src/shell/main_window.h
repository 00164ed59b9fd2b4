#pragma once

#include <QMainWindow>

#include "shell/window_set.h"

namespace ostrane {

class FlexureWindow;
class PileReportWindow;
class RockPileWindow;

/// The menu of calculators. It owns their windows, and carries word from one to another.
class MainWindow : public QMainWindow {
 public:
  MainWindow();

 protected:
  /// Takes every other window along, which ends the program.
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenu();
  void quit() { close(); }

  template <typename Window>
  Window& instance();
  template <typename Window>
  void open();

  // What a new window is connected to; for most, nothing.
  void wire(QWidget& /*window*/) {}
  void wire(FlexureWindow& window);
  void wire(RockPileWindow& window);
  void wire(PileReportWindow& window);

  WindowSet windows_;
};

}  // namespace ostrane

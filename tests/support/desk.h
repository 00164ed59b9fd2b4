// Works the program as a person would: by its menu, with key and mouse events.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shell/main_window.h"

namespace ostrane {

/// {"Combo6", "50"} types over a field's text, key by key; {"Option2"} clicks a button.
struct Step {
  const char* control;
  const char* text = nullptr;
  bool fromList = false;
};

inline Step pick(const char* list, const char* item) { return {list, item, true}; }

using Steps = std::vector<Step>;
using Texts = std::vector<std::pair<const char*, std::string>>;

/// The first steps, then the others.
inline Steps then(Steps first, const Steps& others) {
  first.insert(first.end(), others.begin(), others.end());
  return first;
}

/// A window, whose controls are reached by their object names.
class Form {
 public:
  explicit Form(QWidget* window);

  QWidget* operator->() const { return window_; }
  QWidget* window() const { return window_; }

  template <typename Widget = QWidget>
  Widget* control(const char* name) const {
    auto* found = window_->findChild<Widget*>(name);
    if (!found) throw std::logic_error(std::string("no control ") + name);
    return found;
  }

  void perform(const Steps& steps) const;
  /// Replaces a field's text in one stroke.
  void paste(const char* name, const QString& text) const;

  std::string text(const char* name) const;
  std::string message() const { return text("Message"); }
  std::string focus() const;
  void expect(const Texts& shown) const;

  /// As by the title bar's close box.
  void close() const;

 private:
  QWidget* window_;
};

/// What a window shows after some steps from its presets. Unless `shown` says otherwise, its
/// message line is empty.
struct Example {
  const char* what;
  Steps steps;
  Texts shown;
};

class Desk : public testing::Test {
 protected:
  Desk();

  /// Clicks a menu entry, opening its submenu first if it is in one.
  void choose(const char* entry);
  /// Clicks a menu entry, and returns the window that this brings up.
  Form open(const char* entry);
  /// Tries each example in a fresh window, ending with a click on `button` if there is one.
  void check(const char* entry, const char* button, const std::vector<Example>& examples);

  /// The top-level window of this name, visible or not; null if there is none.
  static QWidget* find(const char* name);

  MainWindow mainWindow;
};

struct MenuEntry {
  const char* entry;
  const char* window;
  const char* caption;
  const char* exitButton;
};

inline constexpr MenuEntry calculators[] = {
    {"menu1", "Form1", "正载面抗弯计算", "Command2"},
    {"menuxi", "Form2", "斜截面坑剪计算", "Command2"},
    {"menu3", "Form3", "裂缝计算", "Command2"},
    {"menu111", "Form6", "预埋件计算", "Command2"},
    {"menutjw", "tjw", "碳纤维加固计算", "Command2"},
    {"menu5", "anchorlength", "锚固长度计算", "Command2"},
    {"menu4", "Form4", "挠度计算", "Command2"},
    {"menu6", "zhupg", "柱配箍", "Command2"},
    {"menu7", "ganjin", "钢筋排列计算", "Command1"},
    {"menu8", "jiaoca", "连梁交叉暗撑计算", nullptr},
    {"menu9", "cacu", "嵌岩桩计算", "Command2"},
    {"menu11", "procalslop", "SATWE求桩径", "Command2"},
    {"menu12", "Form5", "筏板计算", "Command2"},
};

/// Closes the message box, and returns its text; empty if there is none.
std::string dismissMessageBox();

/// Lets pending layouts and deletions happen.
void settle();

}  // namespace ostrane

#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <typeindex>

namespace ostrane {

/// Owns at most one top-level window of each class. A hidden window lives on with all that it
/// holds; one that is closed is discarded, and made anew when it is next asked for.
class WindowSet {
 public:
  WindowSet() = default;
  WindowSet(const WindowSet&) = delete;
  WindowSet& operator=(const WindowSet&) = delete;
  ~WindowSet() { discardAll(); }

  /// The one window of this class. A new one is still hidden, and is first given to `prepare`.
  template <typename Window>
  Window& get(const auto& prepare) {
    QPointer<QWidget>& window = windows_[typeid(Window)];
    if (!window) {
      auto* made = new Window;
      made->setAttribute(Qt::WA_DeleteOnClose);
      window = made;
      prepare(*made);
    }
    return static_cast<Window&>(*window);
  }

  void discardAll();

 private:
  std::map<std::type_index, QPointer<QWidget>> windows_;
};

/// Shows a window in front of the others, restoring it if it is minimised.
void bringForward(QWidget& window);

}  // namespace ostrane

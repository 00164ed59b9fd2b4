/*
 * Deletes the windows that a set still holds, and brings a window to the front.
 */
#include "shell/window_set.h"

namespace ostrane {

void WindowSet::discardAll() {
  // A window that was closed has left a null QPointer, which delete ignores.
  for (const auto& entry : windows_) delete entry.second;
}

void bringForward(QWidget& window) {
  // Only the minimised flag goes, so a maximised window comes back maximised.
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace ostrane

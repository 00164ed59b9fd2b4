/*
 * Starts Qt, installs the texts before any window is built, and runs the event loop.
 */
#include <QApplication>

#include "shell/main_window.h"
#include "shell/qt_texts.h"

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  ostrane::QtTexts texts;
  QApplication::installTranslator(&texts);

  ostrane::MainWindow window;
  window.show();
  return QApplication::exec();
}

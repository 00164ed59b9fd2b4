// The yardstick for start-up: a Qt window with a Chinese menu and one large label.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  QMainWindow window;
  for (const char* caption : {"文件", "编辑", "计算", "退出"}) window.menuBar()->addAction(caption);
  auto* label = new QLabel("Ostrane");
  label->setFont(QFont(label->font().family(), 42));
  window.setCentralWidget(label);
  window.resize(456, 256);
  window.show();
  return QApplication::exec();
}

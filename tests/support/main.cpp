#include <gmock/gmock.h>

#include <QApplication>
#include <QLocale>
#include <clocale>
#include <iostream>
#include <locale>

namespace {

/// Makes C, C++ and Qt all follow the environment, and tells whether that brought a comma.
bool adoptDecimalComma() {
  std::locale::global(std::locale(""));
  return *std::localeconv()->decimal_point == ',' && QLocale().decimalPoint() == ",";
}

}  // namespace

int main(int argc, char* argv[]) {
#ifndef Q_OS_WIN
  qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  testing::InitGoogleMock(&argc, argv);
  const QApplication application(argc, argv);
  if (QApplication::arguments().contains("--decimal-comma") && !adoptDecimalComma()) {
    std::cerr << "The locale has no decimal comma\n";
    return 1;
  }
  return RUN_ALL_TESTS();
}

#pragma once

#include "forms/calculator_window.h"
#include "foundations/windows/drives.h"

namespace ostrane {

/// SATWE结果计算桩径: writes the report of pile diameters for a whole building.
class PileReportWindow : public CalculatorWindow {
  Q_OBJECT

 public:
  PileReportWindow();

 signals:
  void reportWritten();

 private:
  /// Adds a drive list and a directory list that fill `path`. A directory gets `suffix` appended.
  void addBrowser(Panel& panel, const char* driveName, const char* directoryName, Field* path,
                  const QString& suffix);
  void addParameters(Panel parameters);
  void calculate();
  void announceFailure();

  const QList<Drive> drives_ = drives();
  Field *analysisDirectory_, *reportFile_;
  Field *rockStrength_, *socketRatio_, *grade_, *forceFactor_, *safetyGrade_, *steelRatio_;
};

}  // namespace ostrane

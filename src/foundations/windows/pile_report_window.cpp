/*
 * Builds a form that names an analysis directory and a report file, takes the pile parameters, and
 * has the report written from them. The two path fields are where it all meets: the drive and
 * directory lists fill them, and the calculation reads the fields, not the lists. A list is
 * connected to its field, so the field must be made first. Success ends in reportWritten, while
 * the failed signal of the base class leads to a message box.
 */
#include "foundations/windows/pile_report_window.h"

#include <QDir>
#include <QGridLayout>
#include <QMessageBox>
#include <filesystem>
#include <string>

#include "forms/drop_down_list.h"
#include "forms/lists.h"
#include "forms/twips.h"
#include "foundations/pile_report.h"
#include "foundations/pile_sizing.h"
#include "foundations/windows/directory_list.h"
#include "materials/materials.h"

namespace ostrane {
namespace {

// The bytes go in as char8_t so that the path takes them for UTF-8; plain char would mean the
// system's narrow encoding on Windows and could lose Chinese names.
std::filesystem::path pathOf(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return std::u8string(utf8.begin(), utf8.end());
}

/// The place in the list of the innermost drive that holds the current directory.
int currentDrive(const QList<Drive>& drives) {
  int innermost = -1;
  // The way runs from the root down and a later match overwrites an earlier one: in /mnt/usb/data,
  // the drive /mnt/usb wins over /. Without a match, -1 leaves the drive list with nothing
  // selected.
  for (const QDir& step : wayDownTo(QDir::current())) {
    for (int drive = 0; drive < drives.size(); ++drive) {
      if (step == QDir(drives[drive].root)) innermost = drive;
    }
  }
  return innermost;
}

}  // namespace

PileReportWindow::PileReportWindow()
    : CalculatorWindow("procalslop", "SATWE求桩径", twips(4368, 5640)) {
  Panel page = body();
  page.note({"Label8", "(参照重庆市建筑地基基础规范DB/5001-1997)"});

  Panel files = page.group(2);
  Panel input = files.column(0);
  analysisDirectory_ =
      input.text("Text1", {"Label1", "WDCNL.OUT文件所在目录", Label::above}, "f:\\tavinewcode")
          ->holds(quantity::analysisFile)
          ->fits(Room::doubleResult);
  addBrowser(input, "Drive1", "Dir1", analysisDirectory_, "");

  Panel output = files.column(1);
  reportFile_ =
      output.text("Text2", {"label2", "计算结果文件保存目录", Label::above}, "f:\\dd.OUT")
          ->holds(quantity::reportFile)
          ->fits(Room::doubleResult);
  addBrowser(output, "Drive2", "Dir2", reportFile_, QDir::separator() + QString("桩径"));

  input.add(calculateButton("Command1", [this] { calculate(); }));
  output.add(exitButton("Command2"));
  addParameters(page.frame("Frame1", "参数输入"));
  connect(this, &CalculatorWindow::failed, this, &PileReportWindow::announceFailure);
}

void PileReportWindow::addBrowser(Panel& panel, const char* driveName, const char* directoryName,
                                  Field* path, const QString& suffix) {
  auto* driveList = new DropDownList(DropDownList::Typing::refused, this);
  driveList->setObjectName(driveName);
  // A long mount point must not widen the column.
  driveList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  for (const Drive& drive : drives_) driveList->addItem(drive.name);
  driveList->setCurrentIndex(currentDrive(drives_));
  panel.add(driveList);

  auto* directoryList = new DirectoryList(this);
  directoryList->setObjectName(directoryName);
  panel.add(directoryList);

  // The directory list opened its first directory in its constructor, before this connection, so
  // the field keeps its preset text until another directory is opened.
  connect(directoryList, &DirectoryList::opened, path, [path, suffix](const QString& directory) {
    path->show((directory + suffix).toStdString());
  });
  connect(driveList, &QComboBox::activated, path, [this, path, directoryList](int index) {
    // The index fits drives_ because the list was filled from it in the same order and drives_ is
    // const.
    const Drive& drive = drives_[index];
    if (directoryList->open(drive.root)) path->show(drive.name.toStdString());
  });
}

void PileReportWindow::addParameters(Panel parameters) {
  rockStrength_ = parameters.text("Text3", {"Label3", "岩石单轴抗压强度标准值MPa:"}, "5")
                      ->holds(quantity::rockStrength);
  socketRatio_ = parameters.text("Text4", {"Label4", "嵌岩深度与桩径比值:"}, "1")
                     ->holds(quantity::socketRatio);

  Panel pairs = parameters.group(2);
  grade_ = pairs
               .list("Combo2", {"Label6", "桩身砼强度等级:"}, "C25",
                     between(namesIn(concreteGrades), "C15", "C40"))
               ->holds(quantity::concreteGrade);
  forceFactor_ =
      pairs.text("Text6", {"Label9", "轴力放大系数:"}, "1")->holds(quantity::forceFactor);
  safetyGrade_ = pairs.list("Combo1", {"Label5", "安全等级:"}, "一级", namesIn(safetyGrades))
                     ->holds(quantity::safetyGrade);
  steelRatio_ = pairs.text("Text5", {"Label7", "纵筋配筋率fy=300"}, "0.3");
}

void PileReportWindow::calculate() {
  const auto analysisFile = pathOf(analysisDirectory_->text() + QDir::separator() + "WDCNL.OUT");
  requireAnalysisFile(analysisFile);

  // The rock formulas take kPa, so an entry of 5 MPa is passed on as 5000.
  const double frk = kilopascals(rockStrength_->number());
  const double socketRatio = socketRatio_->number();
  const SafetyGrade safetyGrade = safetyGradeOf(safetyGrade_->choice());
  const auto pileConcrete = pileConcreteOf(grade_->choice());
  const double steelRatio = steelRatio_->number();
  const double forceFactor = forceFactor_->number();
  pileDiameterReport(analysisFile, pathOf(reportFile_->text()), frk, socketRatio, safetyGrade,
                     pileConcrete, steelRatio, forceFactor);
  // Reached only when no step above has thrown.
  emit reportWritten();
}

/// The box says the same whatever failed; the message line has the cause.
void PileReportWindow::announceFailure() {
  auto* box = new QMessageBox(QMessageBox::Warning, "Ostrane", "文件不存在", QMessageBox::Ok, this);
  // show() returns at once, so the box must outlive this function and delete itself when closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    // Qt would make it too narrow for its own title.
    grid->setColumnMinimumWidth(grid->columnCount() - 1, 10 * fontMetrics().height());
  }
  box->show();
}

}  // namespace ostrane

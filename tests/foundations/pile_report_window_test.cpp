/*
 * Works the report window through its controls and checks the file written as well as the texts,
 * focus, message box and dialog left behind. A test reaches the project either through the drive
 * and directory lists or by pasting paths, and Command1 then runs the report. The first pair of
 * lists fills Text1, the directory of the input; the second fills Text2, the path of the report.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "support/desk.h"
#include "support/report_files.h"

namespace ostrane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Goes through UTF-16 because a narrow path string on Windows depends on the code page and may not
// hold Chinese names.
QString textOf(const fs::path& path) { return QString::fromStdU16String(path.u16string()); }

class PileReportWindow : public Desk, public Project {
 protected:
  void openByMouse(const char* name, const QString& directoryName) const {
    auto* list = form.control<QListWidget>(name);
    const auto items = list->findItems(directoryName, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << directoryName.toStdString();
    // The row must be scrolled into view before its rectangle is of use. Cutting that rectangle to
    // the viewport keeps the click inside the list even when the row is wider than it or partly
    // covered.
    list->scrollToItem(items.last());
    const QPoint at = (list->visualItemRect(items.last()) & list->viewport()->rect()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  }

  /// Picks the drive of the project, then opens each directory on the way down to it.
  void browseToProject(const char* driveList, const char* directoryList) const {
    const std::string drive = directory.has_root_name() ? directory.root_name().string() : "/";
    form.perform({pick(driveList, drive.c_str())});
    for (const fs::path& step : directory.relative_path()) openByMouse(directoryList, textOf(step));
  }

  void typePaths() const {
    form.paste("Text1", textOf(directory));
    form.paste("Text2", textOf(report));
  }

  // Members are initialised after the base classes, so the project is set up before the window
  // opens.
  const Form form = open("menu11");
};

TEST_F(PileReportWindow, WritesAReportIntoADirectoryChosenInTheLists) {
  writeFile(report, "an earlier report");
  browseToProject("Drive1", "Dir1");
  browseToProject("Drive2", "Dir2");
  form.perform({{"Command1"}});

  form.expect({{"Text1", textOf(directory).toStdString()},
               {"Text2", textOf(report).toStdString()},
               {"Message", ""}});
  EXPECT_EQ(readFile(report), exampleReport());
  EXPECT_EQ(dismissMessageBox(), "");
  EXPECT_EQ(Form(find("Dialog")).text("Label1"), "计算完成");
}

TEST_F(PileReportWindow, EveryParameterReachesTheReport) {
  typePaths();
  form.perform({{"Text3", "8"},
                {"Text4", "2.5"},
                {"Combo1", "二级"},
                {"Combo2", "C35"},
                {"Text5", "0.65"},
                {"Text6", "1.25"},
                {"Command1"}});

  std::string numbers = readFile(report);  // Chinese text has no byte that is a digit or a sign
  std::ranges::replace_if(
      numbers, [](char byte) { return !std::strchr("-.0123456789", byte); }, ' ');
  // Text3 arrives multiplied by 1000, so 8 is printed as 8000, and 0.65 loses the zero before its
  // point.
  EXPECT_EQ(QString::fromStdString(numbers).simplified().toStdString(),
            "8000 2.5 2 1 2 .65 35 1.25 "
            "1 -3000 984 1000 558 "
            "2 -4567.8 1215 1300 689 "
            "1 -800 508 800 288");
}

TEST_F(PileReportWindow, TheKeyboardGoesUpAndADriveStandsAlone) {
  browseToProject("Drive2", "Dir2");
  QTest::keyClick(form.control("Dir2"), Qt::Key_Up);
  QTest::keyClick(form.control("Dir2"), Qt::Key_Return);
  EXPECT_EQ(form.text("Text2"), textOf(directory.parent_path() / u8"桩径").toStdString());

  const std::string drive = form.text("Drive2");
  // Picking the drive already selected must still act: the path shrinks to the bare drive, with no
  // file name added. Text1 keeps its preset, since only the second pair of lists was used.
  form.perform({pick("Drive2", drive.c_str())});
  form.expect({{"Text2", drive}, {"Text1", "f:\\tavinewcode"}});
}

TEST_F(PileReportWindow, ADirectoryThatHasGoneChangesNothing) {
  fs::create_directory(directory / "gone");
  browseToProject("Drive1", "Dir1");
  // The directory goes only after the list has been filled, which leaves a stale row to open.
  fs::remove(directory / "gone");
  openByMouse("Dir1", "gone");
  EXPECT_EQ(form.text("Text1"), textOf(directory).toStdString());
}

TEST_F(PileReportWindow, ListsALinkOnlyIfAPathLeadsThroughIt) {
  fs::create_directory(directory / "plain.lnk");
  // A shortcut on Windows, a symbolic link elsewhere. Wine resolves none to a Chinese name.
  ASSERT_TRUE(QFile::link(textOf(directory.parent_path()), textOf(directory / "job.lnk")));
  browseToProject("Drive1", "Dir1");
  const auto isListed = [&](const char* name) {
    return !form.control<QListWidget>("Dir1")->findItems(name, Qt::MatchExactly).isEmpty();
  };
  EXPECT_TRUE(isListed("plain.lnk"));
  // The link points to the parent directory, so the project's own name behind it leads back to the
  // project if the link can be followed. A plain directory ending in .lnk is listed regardless.
  EXPECT_EQ(isListed("job.lnk"), fs::exists(directory / "job.lnk" / directory.filename()));
}

TEST_F(PileReportWindow, EveryFailureGetsTheSameBoxAndItsOwnMessage) {
  const auto expectFailure = [&](const char* cause, const char* field) {
    form.perform({{"Command1"}});
    EXPECT_EQ(dismissMessageBox(), "文件不存在");
    EXPECT_THAT(form.message(), HasSubstr(cause));
    EXPECT_EQ(form.focus(), field);
    EXPECT_FALSE(find("Dialog"));
    EXPECT_FALSE(fs::exists(report));
  };
  // Two faults are set at once on top of the preset path. Mending them one by one shows the order
  // of reporting: first the input file, then Text6, then Combo2.
  form.perform({{"Combo2", "C22"}, {"Text6", ""}});
  expectFailure("找不到或无法打开：f:\\tavinewcode", "Text1");
  typePaths();
  expectFailure("“轴力放大系数”不能为空", "Text6");
  form.perform({{"Text6", "1"}});
  expectFailure("“桩身砼强度等级”不是列表中的选项", "Combo2");
}

TEST_F(PileReportWindow, TheDialogKeepsItsEmptyCaptionUntilItIsClosed) {
  typePaths();
  form.perform({{"Command1"}});
  const Form dialog(find("Dialog"));
  EXPECT_EQ(dialog->windowTitle(), "");
  // OKButton does not count as closing: the next failure, from another window, reuses this dialog
  // with its empty caption. Only after close() does a new caption appear.
  dialog.perform({{"OKButton"}});

  const Form pile = open("menu9");
  pile.perform({{"Command1"}});
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "");

  dialog.close();
  pile.perform({{"Command1"}});
  EXPECT_EQ(Form(find("Dialog"))->windowTitle(), "参数错误");
}

}  // namespace
}  // namespace ostrane

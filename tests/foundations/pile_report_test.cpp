/*
 * Runs the pile diameter report on real files and compares the result byte for byte, then tests
 * sizing and layout directly, without files. The fixture puts an earlier report beside the
 * analysis file, so a rewritten report can be told from one left alone. Failing runs go through
 * one helper that compares the project's files before and after, tying the message to the promise
 * that nothing on disk changed. The platform branches add paths and file kinds peculiar to one
 * system.
 */
#include "foundations/pile_report.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "foundations/pile_sizing.h"
#include "foundations/report_layout.h"
#include "support/report_files.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#endif

namespace ostrane {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr PileParameters usual{5000, 1, 1, 25, 0.3, 1};

class PileReport : public testing::Test, public Project {
 protected:
  PileReport() { writeFile(report, "an earlier report"); }

  void run(const fs::path& to, const PileParameters& with = usual) const {
    pileDiameterReport(analysis, to, with.frk, with.socketRatio, with.safetyGrade,
                       with.pileConcrete, with.steelRatio, with.forceFactor);
  }

  // The cause need only occur somewhere in the message. The snapshot has to precede the run, or a
  // file created or damaged by it would be on both sides of the comparison.
  void expectHarmlessFailure(const char* cause, const fs::path& to,
                             const PileParameters& with = usual) const {
    const auto before = files();
    EXPECT_THAT([&] { run(to, with); }, ThrowsMessage<CalculationError>(HasSubstr(cause)));
    EXPECT_TRUE(files() == before) << cause;
  }
};

std::string exampleWithLine(size_t number, const std::string& text) {
  auto lines = exampleLines();
  lines.at(number - 1) = text;
  return joined(lines);
}

// Both counts are read by position: 20 dots fill characters 1 to 20, nCol takes 21 to 25, the
// fixed 1 ends at 53, and third starts at 71. nCol must be five characters wide, or what follows
// it shifts.
std::string exampleWithCounts(const std::string& nCol, const std::string& third = "    3") {
  return exampleWithLine(28, std::string(20, '.') + nCol + std::string(23, '.') + "    1" +
                                 std::string(17, '.') + third);
}

TEST_F(PileReport, WritesTheExampleByteForByte) {
  std::string withoutLastLineEnd = joined(exampleLines());
  withoutLastLineEnd.resize(withoutLastLineEnd.size() - 2);
  // These variants must read like the example itself. A line of 65536 bytes is still accepted, 2.5
  // counts as two columns, and the lone 3 ends its line at character 71, inside a field that runs
  // to 75.
  const std::pair<const char*, std::string> inputs[] = {
      {"CR LF", joined(exampleLines())},
      {"CR alone", joined(exampleLines(), "\r")},
      {"no end to the last line", withoutLastLineEnd},
      {"stray bytes in a skipped line", exampleWithLine(3, "\xFF\x81")},
      {"the longest line", exampleWithLine(3, std::string(65536, 'x'))},
      {"a count of 2.5, and a field cut short", exampleWithCounts("  2.5", "3")},
  };
  for (const auto& [what, input] : inputs) {
    writeFile(analysis, input);
    // Puts the old text back, or the right report from the pass before could hide a run that wrote
    // nothing.
    writeFile(report, "an earlier report");
    run(report);
    EXPECT_EQ(readFile(report), exampleReport()) << what;
    EXPECT_EQ(files().size(), 2U) << what;
  }
}

TEST_F(PileReport, TakesAThousandMembersAndNoMore) {
  const std::vector<std::string> forces(500, "-800");
  writeFile(analysis, joined(analysisLines(forces, forces)));
  run(report);
  EXPECT_EQ(std::ranges::count(readFile(report), '\n'), 1006);

  writeFile(analysis, joined(analysisLines(forces, {501, "-800"})));
  expectHarmlessFailure("超过 1000", report);
}

TEST_F(PileReport, ABadAnalysisFileChangesNothing) {
  auto cutShort = exampleLines();
  cutShort.pop_back();
  const std::pair<const char*, std::string> inputs[] = {
      {"第 59 行不存在", joined(cutShort)},
      {"行尾须为 CR", joined(exampleLines(), "\n")},
      {"第 3 行过长", exampleWithLine(3, std::string(65537, 'x'))},
      {"第 1 行过长（行尾须为 CR", joined(analysisLines({500, "-800"}, {}), "\n")},
      {"第 28 行第 21 至 25 个字符不能为负数", exampleWithCounts("   -1")},
      {"第 28 行第 71 至 75 个字符不能为空", exampleWithCounts("    2", "")},
      {"第 46 行第 36 至 45 个字符不是有效的数字", exampleWithLine(46, std::string(50, '*'))},
      {"第 38 行含有", exampleWithLine(38, "\x81 " + std::string(34, ' ') + "-3000")},
      {"墙柱 2（轴力 12.5 KN）受拉", joined(analysisLines({"-1"}, {"-1", "12.5"}))},
      {"柱 1（轴力 -1260000 KN）桩径超出范围", joined(analysisLines({"-1260000"}, {}))},
  };
  for (const auto& [cause, input] : inputs) {
    writeFile(analysis, input);
    expectHarmlessFailure(cause, report);
  }
  fs::remove(analysis);
  expectHarmlessFailure("找不到或无法打开", report);
  fs::create_directory(analysis);
  expectHarmlessFailure("计算文件不是普通文件", report);
}

TEST_F(PileReport, BadParametersChangeNothing) {
  expectHarmlessFailure("抗压强度不能为零", report, {0, 1, 1, 25, 0.3, 1});
  expectHarmlessFailure("嵌岩倍数不能为负数", report, {5000, -1, 1, 25, 0.3, 1});
  expectHarmlessFailure("放大系数不能为负数", report, {5000, 1, 1, 25, 0.3, -1});
  // Even with no members to size, both grades must be refused, so their check cannot wait for the
  // first pile.
  writeFile(analysis, joined(analysisLines({}, {})));
  expectHarmlessFailure("安全等级", report, {5000, 1, 0, 25, 0.3, 1});
  expectHarmlessFailure("混凝土强度等级", report, {5000, 1, 1, 22, 0.3, 1});
}

TEST_F(PileReport, ABadReportPathChangesNothing) {
  fs::create_directory(directory / "sub");
  // A hard link is the same file under an unrelated name, which no comparison of path texts would
  // reveal.
  fs::create_hard_link(analysis, directory / "link");
  expectHarmlessFailure("本身", analysis);
  expectHarmlessFailure("本身", directory / "sub" / ".." / "WDCNL.OUT");
  expectHarmlessFailure("本身", directory / "link");
  expectHarmlessFailure("目录不存在", directory / "missing" / "report");
  expectHarmlessFailure("不是普通文件", directory / "sub");
  expectHarmlessFailure("不能为空", "");
  fs::permissions(report, fs::perms::owner_read);
  expectHarmlessFailure("只读", report);
  fs::permissions(report, fs::perms::all);
}

#ifdef _WIN32
TEST_F(PileReport, AnotherSpellingOfTheInputChangesNothing) {
  expectHarmlessFailure("本身", directory / "wdcnl.out");
  expectHarmlessFailure("本身", directory / "WDCNL.OUT.");
}

TEST_F(PileReport, KnowsTheInputUnderAnotherDriveLetterOrAShare) {
  const char* aliases = std::getenv("OSTRANE_DRIVE_ALIASES");
  if (!aliases) GTEST_SKIP() << "OSTRANE_DRIVE_ALIASES names no other way to the temporary drive";

  std::istringstream roots(aliases);
  for (std::string root; roots >> root;) {
    SCOPED_TRACE(root);
    // For root Z: and directory C:\tmp\job this gives Z:\tmp\job; concat adds no separator, as the
    // root already ends in one.
    const fs::path alias = fs::path(root + '\\').concat(directory.relative_path().native());
    expectHarmlessFailure("本身", alias / analysis.filename());
    writeFile(report, readFile(analysis));  // a copy is another file
    run(alias / report.filename());
    EXPECT_EQ(readFile(report), exampleReport());
  }
}
#else
// Outside Windows this is an ordinary file name, so without the refusal a stray file could appear
// in the working directory.
TEST_F(PileReport, ADriveLetterIsNoFileName) { expectHarmlessFailure("驱动器", "f:\\dd.OUT"); }

TEST_F(PileReport, FollowsALinkAndKeepsPermissions) {
  fs::create_symlink(analysis, directory / "input");
  expectHarmlessFailure("本身", directory / "input");

  constexpr auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(report, ownerOnly);
  fs::create_symlink(report, directory / "latest");
  // The text goes through the link into its target, whose permissions must survive; a file newly
  // created in its place would usually get wider ones.
  run(directory / "latest");
  EXPECT_EQ(readFile(report), exampleReport());
  EXPECT_EQ(fs::status(report).permissions(), ownerOnly);
}

TEST_F(PileReport, ALinkThatLeadsNowhereStays) {
  fs::create_symlink(directory / "not yet there", directory / "latest");
  expectHarmlessFailure("链接的目标不存在", directory / "latest");
  EXPECT_TRUE(fs::is_symlink(directory / "latest"));
}

TEST_F(PileReport, DoesNotWaitForAPipe) {
  fs::remove(analysis);
  ASSERT_EQ(mkfifo(analysis.c_str(), 0600), 0);
  // Opening a pipe for reading normally blocks until a writer comes, so a run that opens it that
  // way would hang here instead of failing.
  expectHarmlessFailure("计算文件不是普通文件", report);
}

TEST_F(PileReport, AWriteThatStopsHalfwayChangesNothing) {
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit hundredBytes{100, before.rlim_max};
  // Ignoring the signal turns the overrun into a failed write, where its default action would end
  // the test process.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &hundredBytes);
  expectHarmlessFailure("空间不足", report);
  setrlimit(RLIMIT_FSIZE, &before);
}
#endif

TEST(PileSizing, TheDesignDiameterIsTheNextHundredStrictlyAbove) {
  const std::pair<std::int16_t, int> cases[] = {{450, 800}, {799, 800},  {800, 900},
                                                {899, 900}, {900, 1000}, {1650, 1700}};
  for (const auto& [Dc, Dd] : cases) {
    double capacity = 0;
    // Works backwards: the capacity at diameter Dc with a socket just as deep, applied as
    // compression and hence negative, must size back to Dc.
    rockPileCapacity(usual.frk, Dc, Dc, 0, usual.safetyGrade, capacity);
    const Pile pile = sizePiles({{-capacity}, {}}, usual).columns.at(0);
    EXPECT_EQ(pile.Dc, Dc);
    EXPECT_EQ(pile.Dd, Dd);
  }
}

TEST(PileSizing, TheFactorScalesTheDiametersButNotTheForceShown) {
  // Factor 2 sizes the pile for 3000 while -1500 is still shown. Without a force the computed
  // diameters are 0, yet the design diameter stays at 800.
  const auto piles = sizePiles({{-1500, 0}, {}}, {5000, 1, 1, 25, 0, 2}).columns;
  EXPECT_THAT(piles, testing::ElementsAre(testing::FieldsAre(-1500, 1598, 1600, 633),
                                          testing::FieldsAre(0, 0, 800, 0)));
}

TEST(ReportLayout, AWideNumberPushesTheNextItemToANewLine) {
  EXPECT_THAT(layOutReport({usual, {{-0.123456789012345, 1, 800, 2}}, {}}),
              EndsWith(L" 1             -.123456789012345 \r\n"
                       L"                                1               800              2 \r\n"));
}

TEST(ReportLayout, WithoutMembersTheHeadingHasNoLineEnd) {
  EXPECT_THAT(layOutReport({usual, {}, {}}), EndsWith(L"桩身强度要求桩径(mm)"));
}

}  // namespace
}  // namespace ostrane

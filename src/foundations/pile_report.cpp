/*
 * Takes a building from its analysis file to the written report. The forces are read, the piles
 * sized and the text laid out and encoded before the result file is touched, so a failure in any
 * of those steps leaves it alone. Failures surface as CalculationError, and refuse adds the path
 * to a complaint about a file.
 */
#include "foundations/pile_report.h"

#include <fstream>
#include <string>
#include <system_error>

#include "foundations/analysis_file.h"
#include "foundations/code_page.h"
#include "foundations/file_lookup.h"
#include "foundations/pile_sizing.h"
#include "foundations/replace_file.h"
#include "foundations/report_layout.h"

namespace ostrane {
namespace {

namespace fs = std::filesystem;

// u8string yields char8_t, so the name is copied unit by unit to join the message as UTF-8.
[[noreturn]] void refuse(Quantity file, const fs::path& path, const std::string& complaint) {
  const std::u8string name = path.u8string();
  throw CalculationError(file, complaint + "：" + std::string(name.begin(), name.end()));
}

std::ifstream openAnalysisFile(const fs::path& path) {
  // A path where nothing is found passes this test, and the failed open below reports it.
  if (const auto found = lookUpFile(path); found && !found->plain) {
    refuse(quantity::analysisFile, path, "不是普通文件");  // opening a pipe would wait for ever
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) refuse(quantity::analysisFile, path, "找不到或无法打开");
  return file;
}

MemberForces readAnalysisFile(const fs::path& path) {
  std::ifstream file = openAnalysisFile(path);
  return readMemberForces(file);
}

// Comparing with std::errc goes through error conditions, so errno values and Windows system codes
// can both match.
std::string reasonFor(std::error_code error) {
  using enum std::errc;
  if (error == no_such_file_or_directory || error == not_a_directory) return "（目录不存在）";
  if (error == no_link) return "（链接的目标不存在）";
  if (error == no_such_device) return "（没有此驱动器）";
  // replaceFile returns this code for anything that is not a plain file, so the text does not
  // speak of a directory.
  if (error == is_a_directory) return "（不是普通文件）";
  if (error == no_space_on_device || error == file_too_large) return "（空间不足）";
  if (error == permission_denied || error == read_only_file_system) return "（只读或正被占用）";
  return "（系统错误 " + std::to_string(error.value()) + "）";
}

}  // namespace

void requireAnalysisFile(const fs::path& analysisFile) { openAnalysisFile(analysisFile); }

void pileDiameterReport(const fs::path& analysisFile, const fs::path& reportFile, double frk,
                        double socketRatio, SafetyGrade safetyGrade, std::int16_t pileConcrete,
                        double steelRatio, double forceFactor) {
  const PileSchedule schedule =
      sizePiles(readAnalysisFile(analysisFile),
                {frk, socketRatio, safetyGrade, pileConcrete, steelRatio, forceFactor});
  const std::string report = encodeCodePage936(layOutReport(schedule));

  if (reportFile.empty()) throw CalculationError(quantity::reportFile, "不能为空");
  // Writing here would replace the input with its own report. A report file that does not exist
  // yet counts as different.
  if (isSameFile(analysisFile, reportFile)) {
    refuse(quantity::reportFile, reportFile, "不能是 WDCNL.OUT 本身");
  }
  if (const std::error_code error = replaceFile(reportFile, report)) {
    refuse(quantity::reportFile, reportFile, "无法写入" + reasonFor(error));
  }
}

}  // namespace ostrane

#include "foundations/report_layout.h"

#include <string_view>
#include <utility>

#include "numbers/number_text.h"

namespace ostrane {
namespace {

/// Writes items at tab columns. Columns count characters, from 1.
class Typewriter {
 public:
  /// A column that the line has already passed is reached on a new line.
  Typewriter& text(std::size_t column, std::wstring_view item) {
    if (column <= page_.size() - lineStart_) endLine();
    page_.resize(lineStart_ + column - 1, L' ');
    page_ += item;
    return *this;
  }

  /// A sign or a blank, the digits without a zero before the point, and a blank: " .3 ".
  Typewriter& number(std::size_t column, double value) {
    std::string item = std::string(value < 0 ? "" : " ").append(numberText(value)) + ' ';
    if (item.compare(1, 2, "0.") == 0) item.erase(1, 1);
    return text(column, std::wstring(item.begin(), item.end()));
  }

  void endLine() {
    page_ += L"\r\n";
    lineStart_ = page_.size();
  }

  std::wstring page() && { return std::move(page_); }

 private:
  std::wstring page_;
  std::size_t lineStart_ = 0;
};

void writeHeading(Typewriter& out, const PileSchedule& schedule) {
  const PileParameters& with = schedule.parameters;
  out.text(30, L"嵌 岩 桩 计 算").endLine();

  out.text(1, L"单轴抗压强度标准值:").number(12, with.frk);
  out.text(32, L"嵌岩倍数:").number(38, with.socketRatio);
  out.text(45, L"柱总数:").number(53, static_cast<double>(schedule.columns.size()));
  out.text(61, L"墙柱总数:").number(69, static_cast<double>(schedule.wallColumns.size())).endLine();

  out.text(1, L"基础安全等级:").number(14, with.safetyGrade);
  out.text(32, L"纵筋配筋率:").number(38, with.steelRatio);
  out.text(45, L"桩混凝土强度等级:").number(61, with.pileConcrete).endLine();

  out.text(1, L"轴力放大系数:").number(14, with.forceFactor).endLine();
  out.endLine();

  // This line is left open: the first member's number ends it.
  out.text(1, L"柱号(墙柱号)").text(12, L"轴力(KN)").text(25, L"桩径(mm)");
  out.text(39, L"设计桩径(mm)").text(49, L"桩身强度要求桩径(mm)");
}

void writeMembers(Typewriter& out, const std::vector<Pile>& piles) {
  int member = 0;
  for (const Pile& pile : piles) {
    out.number(1, ++member).number(16, pile.force);
    out.number(32, pile.Dc).number(48, pile.Dd).number(65, pile.Ds).endLine();
  }
}

}  // namespace

PileReportFile layOutReport(const PileSchedule& schedule) {
  Typewriter out;
  writeHeading(out, schedule);
  writeMembers(out, schedule.columns);
  writeMembers(out, schedule.wallColumns);
  return std::move(out).page();
}

}  // namespace ostrane

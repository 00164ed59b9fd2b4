/*
 * Reads one force per column and per wall column from a text report in which lines and character
 * positions are fixed. LineReader walks forwards through the file, keeps the current line and cuts
 * numbers out of it; the counts on one line tell how many blocks follow. A line that is missing or
 * too long ends the read with a CalculationError that names its place.
 */
#include "foundations/analysis_file.h"

#include <algorithm>
#include <istream>
#include <string>
#include <string_view>

#include "foundations/code_page.h"
#include "numbers/arithmetic.h"
#include "numbers/number_text.h"

namespace ostrane {
namespace {

/// Characters of a line, the first being 1.
struct Span {
  std::size_t first;
  std::size_t last;
};

/// The lines that the file gives to one member.
struct Block {
  int lines;
  // Counted from 1 within the block.
  int forceLine;
  Span force;
};

constexpr int countsLine = 28;
constexpr Span columnCount{21, 25};
constexpr Span wallColumnCount{49, 53};
constexpr Span thirdCount{71, 75};
constexpr int linesBeforeColumns = 5;
constexpr Block columnBlock{.lines = 8, .forceLine = 5, .force = {36, 45}};
constexpr int linesBeforeWallColumns = 4;
constexpr Block wallColumnBlock{.lines = 6, .forceLine = 4, .force = {32, 41}};
constexpr int mostMembers = 1000;
constexpr std::size_t longestLine = 65536;  // bytes

std::string withLineEndHint(const std::string& complaint) {
  return complaint + "（行尾须为 CR 或 CR LF）";
}

class LineReader {
 public:
  explicit LineReader(std::istream& file) : file_(file) {}

  /// Moves on by that many lines, without decoding them.
  void advance(int lines) {
    for (; lines > 0; --lines) readLine();
  }

  double number(Span span) const {
    const auto line = decodeCodePage936(line_);
    if (!line) fail("含有代码页 936 以外的字节");
    std::string field;
    // Positions count decoded characters, not bytes: {21, 25} takes indexes 20 to 24. A short line
    // gives a shorter field, perhaps an empty one.
    for (auto at = span.first - 1; at < std::min(span.last, line->size()); ++at) {
      const wchar_t character = (*line)[at];
      field += character < 0x80 ? static_cast<char>(character) : '?';
    }
    return readNumber(field, {nameOf(span)});
  }

  int count(Span span) const {
    const std::string name = nameOf(span);
    const int value = toInt16(number(span), {name});
    requireNotNegative(value, {name});
    return value;
  }

  [[noreturn]] void fail(std::string_view complaint) const {
    throw CalculationError({nameOfLine()}, complaint);
  }

 private:
  void readLine() {
    const bool endedByLineFeeds = lineNumber_ == 1 && holdsLineFeed();
    ++lineNumber_;
    file_.getline(buffer_.data(), std::ssize(buffer_), '\r');
    if (file_.bad()) fail("无法读取");
    const auto taken = static_cast<std::size_t>(file_.gcount());
    // Zero means the end of the file: an empty line still counts its CR.
    if (taken == 0) fail(endedByLineFeeds ? withLineEndHint("不存在") : "不存在，文件不完整");
    // "ABC" and a CR count as 4, of which 3 are kept; a last line without a CR reaches the end of
    // the file and is kept whole.
    line_ = {buffer_.data(), file_.good() ? taken - 1 : taken};  // without the CR, if one ended it
    if (file_.fail()) fail(holdsLineFeed() ? withLineEndHint("过长") : "过长");
    // An LF left here would begin the next line and shift its positions by one.
    if (file_.peek() == '\n') file_.ignore();
  }

  /// A file whose lines end with LF alone reads as one long line.
  bool holdsLineFeed() const { return line_.find('\n') != std::string_view::npos; }

  std::string nameOfLine() const { return "WDCNL.OUT 第 " + numberText(lineNumber_) + " 行"; }

  std::string nameOf(Span span) const {
    return nameOfLine() + "第 " + std::to_string(span.first) + " 至 " + std::to_string(span.last) +
           " 个字符";
  }

  std::istream& file_;
  std::vector<char> buffer_ = std::vector<char>(longestLine + 1);  // getline adds a null
  std::string_view line_;
  int lineNumber_ = 0;
};

std::vector<double> readForces(LineReader& reader, int members, const Block& block) {
  std::vector<double> forces;
  for (int member = 0; member < members; ++member) {
    reader.advance(block.forceLine);
    forces.push_back(reader.number(block.force));
    reader.advance(block.lines - block.forceLine);
  }
  return forces;
}

}  // namespace

MemberForces readMemberForces(std::istream& file) {
  LineReader reader(file);
  reader.advance(countsLine);
  const int nCol = reader.count(columnCount);
  const int nWall = reader.count(wallColumnCount);
  reader.count(thirdCount);  // unused, but a line without it is not the line of counts
  // Checked while the line of counts is still current, as fail() names the line last read.
  if (nCol + nWall > mostMembers) reader.fail("的柱与墙柱总数超过 " + numberText(mostMembers));

  MemberForces forces;
  reader.advance(linesBeforeColumns);
  forces.columns = readForces(reader, nCol, columnBlock);
  reader.advance(linesBeforeWallColumns);
  forces.wallColumns = readForces(reader, nWall, wallColumnBlock);
  return forces;
}

}  // namespace ostrane

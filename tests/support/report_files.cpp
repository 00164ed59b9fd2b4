/*
 * Builds the analysis file that the program reads, the report expected from it, and a temporary
 * project directory to hold both. Text is handled as raw code page 936 bytes, and files are opened
 * in binary mode, so comparisons are exact to the byte. Numbers stand at fixed character positions
 * among two-byte filler, which shows up a reader that counts bytes or is off by one. Project
 * writes the example on construction and removes its directory on destruction.
 */
#include "support/report_files.h"

#include <fstream>
#include <iterator>
#include <random>

namespace ostrane {
namespace {

namespace fs = std::filesystem;

/// Characters that take two bytes each, so that a reader which counted bytes would miss.
std::string chinese(int count) {
  std::string text;
  while (count-- > 0) text += "\xD6\xF9";
  return text;
}

std::string rightAligned(const std::string& text, size_t width) {
  // The text must not be longer than the width: the unsigned difference would wrap round to a huge
  // count, and the string constructor would throw.
  return std::string(width - text.size(), ' ').append(text);
}

/// Digits stand on either side, so that a reader which is off by one gets another number.
std::string fieldAfter(int characters, const std::string& text, size_t width) {
  // The leading 7 counts as one of the characters. For 20 there are 19 Chinese ones and the digit,
  // so the field starts at character 20 but at byte 39.
  return chinese(characters - 1).append("7").append(rightAligned(text, width)).append("7");
}

}  // namespace

std::vector<std::string> analysisLines(const std::vector<std::string>& columns,
                                       const std::vector<std::string>& wallColumns) {
  std::vector<std::string> lines;
  const auto filler = [&](size_t count) { lines.insert(lines.end(), count, chinese(12)); };
  filler(27);
  // Positions add up across the three parts, each followed by its closing 7: the fields fill
  // characters 20 to 24, 48 to 52 and 70 to 74.
  lines.push_back(fieldAfter(20, std::to_string(columns.size()), 5) +
                  fieldAfter(22, std::to_string(wallColumns.size()), 5) + fieldAfter(16, "3", 5));
  filler(5);
  for (const std::string& force : columns) {
    filler(4);
    lines.push_back(fieldAfter(35, force, 10));
    filler(3);
  }
  filler(4);
  // Wall columns take six lines each, and their force starts four characters further left than a
  // column's.
  for (const std::string& force : wallColumns) {
    filler(3);
    lines.push_back(fieldAfter(31, force, 10));
    filler(2);
  }
  return lines;
}

std::vector<std::string> exampleLines() {
  return analysisLines({"-3000.0", "-4567.8"}, {"-800.0"});
}

// Must be kept in step with exampleLines(): the counts 2 and 1 in the heading and the forces in
// the rows come from there. Numbering starts again at 1 for the wall column. In these rows the
// design diameter is the diameter before it taken up to a full hundred, as 825 becomes 900.
std::string exampleReport() {
  // The bytes are spelled out, so that they owe nothing to the converter under test.
  // NOLINTBEGIN(bugprone-suspicious-missing-comma)
  return joined({
      "                             \xC7\xB6 \xD1\xD2 \xD7\xAE \xBC\xC6 \xCB\xE3",  // 嵌岩桩计算
      "\xB5\xA5\xD6\xE1\xBF\xB9\xD1\xB9\xC7\xBF\xB6\xC8\xB1\xEA\xD7\xBC\xD6\xB5:  5000             "
      "  "                                         // 单轴抗压强度标准值
      "\xC7\xB6\xD1\xD2\xB1\xB6\xCA\xFD:  1     "  // 嵌岩倍数
      "\xD6\xF9\xD7\xDC\xCA\xFD:     2      "      // 柱总数
      "\xC7\xBD\xD6\xF9\xD7\xDC\xCA\xFD:    1 ",   // 墙柱总数
      "\xBB\xF9\xB4\xA1\xB0\xB2\xC8\xAB\xB5\xC8\xBC\xB6:       1                "  // 基础安全等级
      "\xD7\xDD\xBD\xEE\xC5\xE4\xBD\xEE\xC2\xCA: .3    "  // 纵筋配筋率
      "\xD7\xAE\xBB\xEC\xC4\xFD\xCD\xC1\xC7\xBF\xB6\xC8\xB5\xC8\xBC\xB6:        25 ",  // 桩混凝土强度等级
      "\xD6\xE1\xC1\xA6\xB7\xC5\xB4\xF3\xCF\xB5\xCA\xFD:       1 ",  // 轴力放大系数
      "",
      "\xD6\xF9\xBA\xC5("                                                      // 柱号
      "\xC7\xBD\xD6\xF9\xBA\xC5)    "                                          // 墙柱号
      "\xD6\xE1\xC1\xA6(KN)       "                                            // 轴力
      "\xD7\xAE\xBE\xB6(mm)        "                                           // 桩径
      "\xC9\xE8\xBC\xC6\xD7\xAE\xBE\xB6(mm)  "                                 // 设计桩径
      "\xD7\xAE\xC9\xED\xC7\xBF\xB6\xC8\xD2\xAA\xC7\xF3\xD7\xAE\xBE\xB6(mm)",  // 桩身强度要求桩径
      " 1             -3000            1598            1600             605 ",
      " 2             -4567.8          1971            2000             747 ",
      " 1             -800             825             900              313 ",
  });
  // NOLINTEND(bugprone-suspicious-missing-comma)
}

std::string joined(const std::vector<std::string>& lines, const std::string& lineEnd) {
  std::string text;
  // The last line gets its line end too.
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

void writeFile(const fs::path& path, const std::string& bytes) {
  // The stream is a temporary, so the file is flushed and closed before the function returns.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& path) {
  // A file that can't be opened reads as empty, so a missing file and an empty one look alike
  // here.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The random number keeps projects of parallel runs apart. The directory has to stay the first
// member, because the other two paths are built from it.
Project::Project()
    : directory(fs::canonical(fs::temp_directory_path()) /
                fs::path(u8"工程 ").concat(std::to_string(std::random_device{}()))) {
  fs::create_directory(directory);
  writeFile(analysis, joined(exampleLines()));
}

Project::~Project() {
  std::error_code ignored;
  // With an error code the removal doesn't throw, which in a destructor would end the whole test
  // run.
  fs::remove_all(directory, ignored);
}

std::map<fs::path, std::string> Project::files() const {
  std::map<fs::path, std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    if (entry.is_regular_file()) found[entry.path()] = readFile(entry.path());
  }
  return found;
}

}  // namespace ostrane

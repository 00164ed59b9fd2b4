#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ostrane {

/// The lines of an analysis file with these forces, in code page 936 and without line ends.
std::vector<std::string> analysisLines(const std::vector<std::string>& columns,
                                       const std::vector<std::string>& wallColumns);

/// Two columns and a wall column, whose report with the usual parameters is exampleReport().
std::vector<std::string> exampleLines();
std::string exampleReport();

std::string joined(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n");

void writeFile(const std::filesystem::path& path, const std::string& bytes);
std::string readFile(const std::filesystem::path& path);

/// A directory with a Chinese name and a blank in it, that holds the example's analysis file.
class Project {
 public:
  Project();
  Project(const Project&) = delete;
  Project& operator=(const Project&) = delete;
  ~Project();

  /// Every file under the directory, with its bytes.
  std::map<std::filesystem::path, std::string> files() const;

  const std::filesystem::path directory;
  const std::filesystem::path analysis = directory / "WDCNL.OUT";
  const std::filesystem::path report = directory / u8"桩径";
};

}  // namespace ostrane

// The axial forces in WDCNL.OUT, an output file of the analysis program SATWE.
#pragma once

#include <iosfwd>
#include <vector>

namespace ostrane {

/// kN, compression negative, in the order of the file.
struct MemberForces {
  std::vector<double> columns;
  std::vector<double> wallColumns;
};

/// Reads by line counts and character positions alone; docs/guide.md gives the layout. The text
/// is in code page 936, and a line ends at CR or CR LF, so open the stream in binary mode.
/// Throws CalculationError, naming the line, if the file is too short, a line is longer than
/// 64 KiB, a field holds no number, a count is negative, or there are more than 1000 members.
MemberForces readMemberForces(std::istream& file);

}  // namespace ostrane

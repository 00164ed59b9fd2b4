// 桩基: from the analysis file of a building to its report of pile diameters.
#pragma once

#include <cstdint>
#include <filesystem>

#include "foundations/rock_pile.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity analysisFile{"计算文件"};
inline constexpr Quantity reportFile{"结果文件"};
}  // namespace quantity

/// Throws CalculationError unless the analysis file is a plain file that can be opened.
void requireAnalysisFile(const std::filesystem::path& analysisFile);

/// Reads the forces, sizes the piles and writes the report; PileParameters gives the units.
/// On any failure it throws CalculationError, and every file is as it was before.
void pileDiameterReport(const std::filesystem::path& analysisFile,
                        const std::filesystem::path& reportFile, double frk, double socketRatio,
                        SafetyGrade safetyGrade, std::int16_t pileConcrete, double steelRatio,
                        double forceFactor);

}  // namespace ostrane

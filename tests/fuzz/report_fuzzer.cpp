// Any analysis file gives a report or a CalculationError.
#include <cstdint>
#include <sstream>

#include "foundations/analysis_file.h"
#include "foundations/code_page.h"
#include "foundations/report_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ostrane;
  std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
  // Only CalculationError is caught; another exception escapes and counts as a finding.
  try {
    // The stages run in their real order, so layout and encoding see only forces that reading and
    // sizing accepted.
    encodeCodePage936(layOutReport(sizePiles(readMemberForces(file), {5000, 1, 1, 25, 0.3, 1})));
  } catch (const CalculationError&) {
  }
  return 0;
}

#pragma once

#include <string>

#include "foundations/pile_sizing.h"

namespace ostrane {

/// The text of a pile report, its lines ended by CR LF.
using PileReportFile = std::wstring;

/// The title, the parameters, a heading, and one line for each member.
PileReportFile layOutReport(const PileSchedule& schedule);

}  // namespace ostrane

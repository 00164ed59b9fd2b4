#pragma once

#include <string_view>

#include "numbers/calculation_error.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity seismicGrade{"抗震等级"};
}

using SeismicGrade = std::string_view;  ///< "一级", "二级", "三级" or "四级"

}  // namespace ostrane

#pragma once

#include <QSize>

namespace ostrane {

/// Window sizes are drawn up in twips, 15 to a pixel at 100 % scaling.
constexpr int twips(int length) { return (length + 7) / 15; }
constexpr QSize twips(int width, int height) { return {twips(width), twips(height)}; }

}  // namespace ostrane

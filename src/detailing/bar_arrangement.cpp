/*
 * Converts between steel area and number of bars through the area of one bar, and counts the bars
 * in a layer from their centre distance. The two conversions return nothing when the shown value
 * is close enough, so a caller can leave it alone.
 */
#include "detailing/bar_arrangement.h"

#include <algorithm>
#include <cmath>

#include "numbers/arithmetic.h"

namespace ostrane {
namespace {

float singleBarArea(float d) {
  const float a1 = toSingle(circleArea(d), quantity::barDiameter);
  requireNonZero(a1, quantity::barDiameter);
  return a1;
}

bool agrees(float shown, float exact, float tolerance) {
  return std::abs((shown - exact) / exact) < tolerance;
}

}  // namespace

float barsPerLayer(float d, float b, Layer layer) {
  const float s = layer == Layer::top ? std::max(toSingle(1.5 * d), 30.0F) : std::max(d, 25.0F);
  // For d = 25 and b = 200, bottom bars give 125 / 50 + 1 = 3.5, and top bars 125 / 62.5 + 1 = 3.
  const float spacings = toSingle((b - 50.0 - d) / divisor(double{s} + d, {"钢筋中心距"}));
  return spacings + 1;
}

std::optional<float> revisedBarCount(float area, float d, float shownCount) {
  const float n = area / singleBarArea(d);
  // agrees divides by this number, so zero has to be refused first.
  requireNonZero(n, quantity::steelArea);
  if (agrees(shownCount, n, 0.01F)) return std::nullopt;
  return toSingle(std::floor(n * 1000) / 1000, quantity::steelArea);
}

std::optional<float> revisedSteelArea(float count, float d, float shownArea) {
  const float A = count * singleBarArea(d);
  requireNonZero(A, quantity::barCount);
  if (agrees(shownArea, A, 0.1F)) return std::nullopt;
  return toSingle(std::floor(A * 1000.0) / 1000, quantity::barCount);
}

}  // namespace ostrane

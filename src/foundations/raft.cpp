/*
 * Finds the punching and shear capacity of a raft around a core tube, then the load it can take:
 * punching capacity plus ground reaction less raft weight.
 */
#include "foundations/raft.h"

#include <algorithm>

#include "numbers/arithmetic.h"

namespace ostrane {
namespace {

float rounded(float force) { return toSingle(toInt32(force)); }

}  // namespace

void raftCoreTubeCapacity(double ft, float L1, float L2, float H, float as, float& allowedPunching,
                          float& allowedShear) {
  // h0 is a divisor below, so it must be above zero.
  if (H <= as) throw CalculationError(quantity::raftThickness, "必须大于 AS");
  const float h0 = H - as;
  const float um = 2 * L1 + 2 * L2 + 4 * h0;
  const float eta = 1.25;
  const float betaHs = toSingle(squareRoot(squareRoot(800 / h0)));
  // Falls in a straight line from 1 at H = 800 to 0.9 at 2000, so 1400 gives 0.95.
  const float betaHp = std::clamp(toSingle(1 - (H - 800) * (0.1 / 1200)), 0.9F, 1.0F);
  allowedPunching = toSingle(0.7 * betaHp * ft / eta * um * h0);
  allowedShear = toSingle(0.7 * betaHs * ft * um * h0);
}

RaftCheck raftCoreTubeCheck(const RaftUnderTube& raft) {
  const auto& [grade, p, H, L1, L2, as] = raft;
  float Fl = 0;
  float V = 0;
  raftCoreTubeCapacity(concreteOf(grade).ft, L1, L2, H, as, Fl, V);

  // The section lies h0 / 2 out on both sides, so each plan dimension grows by h0.
  const float area = (H + L2 - as) * (H + L1 - as);
  const float R = rounded(area * p / 1000 / 1000);
  const float W = toSingle(area / 1000 / 1000 * H / 1000 * 25);
  return {rounded(Fl / 1000 + R - W), R, W, Fl / 1000, rounded(V / 1000)};
}

}  // namespace ostrane

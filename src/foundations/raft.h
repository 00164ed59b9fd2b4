// 筏板: punching and shear of a flat raft under a core tube.
//
// The tube is L1 × L2 in plan, the raft is H thick with its bars `as` from the face, all in mm.
// The critical section runs h0 / 2 outside the tube. Only the products with ft are worked in
// double precision. Both functions throw CalculationError for H ≤ as or a number out of range.
#pragma once

#include <string>

#include "materials/materials.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity raftThickness{"筏板板厚"};
}

/// Fl = 0.7 βhp ft um h0 / 1.25 and V = 0.7 βhs ft um h0, both in N, for ft in N/mm².
/// βhs = (800 / h0)^¼ has no bounds.
void raftCoreTubeCapacity(double ft, float L1, float L2, float H, float as, float& allowedPunching,
                          float& allowedShear);

struct RaftUnderTube {
  std::string grade;
  float p;  ///< ground pressure, kPa
  float H, L1, L2, as;
};

/// All in kN.
struct RaftCheck {
  float totalLoad;        ///< allowedPunching + reaction − weight, rounded
  float reaction;         ///< of the ground inside the critical section, rounded
  float weight;           ///< of the raft there, at 25 kN/m³
  float allowedPunching;  ///< not rounded
  float allowedShear;     ///< rounded
};

/// Also throws for an unlisted concrete grade.
RaftCheck raftCoreTubeCheck(const RaftUnderTube& raft);

}  // namespace ostrane

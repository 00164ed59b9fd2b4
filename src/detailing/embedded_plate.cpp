/*
 * Sizes the anchor bars from shear, normal force and moment together, after converting all three
 * to newtons and millimetres. Divisors and coefficients are checked before the two area formulas
 * use them, and the larger area is returned as a whole number.
 */
#include "detailing/embedded_plate.h"

#include <algorithm>
#include <cmath>

#include "numbers/arithmetic.h"

namespace ostrane {

std::int32_t embeddedPlateAnchorArea(const EmbeddedPlate& plate) {
  const double d = divisor(plate.d, quantity::barDiameter);
  const double z = divisor(plate.z, quantity::leverArm);
  const double fc = concreteOf(plate.grade).fc;
  // An anchor bar counts for no more than 300 N/mm², whatever its grade.
  const double fy = std::min(steelOf(steelKindOf(plate.steel)).fy, 300.0);
  const double V = toSingle(plate.V * 1000.0);
  const double N = toSingle(plate.N * 1000.0);
  const double M = toSingle(plate.M * 1000.0 * 1000);

  const double alphaR = chosen(anchorLayers, plate.layers, quantity::anchorLayers);
  const double alphaV = toSingle((4 - 0.08 * d) * std::sqrt(fc / fy));
  const double alphaB = divisor(toSingle(0.25 * plate.t / d + 0.6));
  // A 50 mm bar gets here: 4 - 0.08 × 50 = 0, and αv divides the shear term below.
  if (alphaV == 0) throw CalculationError(quantity::barDiameter, "使锚筋的受剪承载力系数为零");

  // Tension needs bars of its own; compression relieves the shear and the moment.
  const double forTension = plate.tension ? N / (0.8 * alphaB * fy) : 0;
  // N is entered as a magnitude and the tension flag gives its direction, so pressing on the plate
  // subtracts: V = 100 kN with N = 100 kN leaves 70 kN.
  const double shear = plate.tension ? V : V - 0.3 * N;
  const double moment = plate.tension ? M : M - 0.4 * N * z;

  const float As1 = toSingle(shear / (alphaR * alphaV * fy) + forTension +
                             moment / (1.3 * alphaR * alphaB * fy * z));
  const float As2 = toSingle(forTension + moment / (0.4 * alphaR * alphaB * fy * z));
  return toInt32(std::max(As1, As2), {"锚筋面积"});
}

}  // namespace ostrane

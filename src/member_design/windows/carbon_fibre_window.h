#pragma once

#include "forms/calculator_window.h"

namespace ostrane {

/// 碳纤维加固计算: two calculations, for flexure and for shear, on one beam and one sheet.
class CarbonFibreWindow : public CalculatorWindow {
 public:
  CarbonFibreWindow();

 private:
  void addBeam(Panel beam);
  void addFlexure(Panel flexure);
  void addSheet(Panel sheet);
  void addShear(Panel shear);

  void updateFibreArea();
  void calculateFlexure();
  void calculateShear();

  // The beam
  Field *grade_, *width_, *height_, *steelDepth_, *steel_;
  Field *requiredSteel_, *compressionSteel_, *providedSteel_, *initialMoment_;

  // The sheet
  Field *fibreStrength_, *fibreArea_, *fibreModulus_, *plies_, *plyThickness_;

  // Flexure
  QAbstractButton* useGivenArea_;
  Field *designMoment_, *verdict_, *capacity_, *fibreStrain_;
  Field *equivalentArea_, *equivalentPlies_, *lagStrain_;

  // Shear
  QAbstractButton* concentratedLoad_;
  Field *requiredStirrups_, *providedStirrups_, *loadDistance_, *stirrupSteel_;
  Field *bondingForm_, *stripWidth_, *stripGap_;
  Field *stripArea_, *stripShear_, *stripPlies_;
};

}  // namespace ostrane

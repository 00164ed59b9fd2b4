/*
 * Builds the window for strengthening a beam with carbon-fibre sheet and links its fields to the
 * bending and shear calculations. The constructor lays out the panels, and the add functions store
 * the field pointers that the handlers read later. Each of the two buttons gathers the fields into
 * one input struct, runs its calculation and shows the results. Both share the beam's height and
 * steel depth and the sheet's strength, modulus and ply thickness, so changing one of these fields
 * affects both. The sheet area is also refreshed without a button, when the plies or their
 * thickness change.
 */
#include "member_design/windows/carbon_fibre_window.h"

#include <QAbstractButton>
#include <optional>

#include "forms/lists.h"
#include "forms/twips.h"
#include "member_design/carbon_fibre.h"
#include "member_design/windows/section_fields.h"

namespace ostrane {
namespace {

/// Reads the field only while the box is ticked.
std::optional<double> numberIf(const QAbstractButton* box, const Field* field) {
  // An empty result is not the same as 0: it tells the calculation that there is no given area or
  // no concentrated load, while a ticked box with 0 in the field passes 0.
  if (!box->isChecked()) return std::nullopt;
  return field->number();
}

}  // namespace

CarbonFibreWindow::CarbonFibreWindow()
    : CalculatorWindow("tjw", "碳纤维加固计算", twips(7296, 7752)) {
  Panel page = body();
  Panel top = page.group(2);
  addBeam(top.frame("Frame1", "几何参数"));
  addFlexure(top.group());
  addSheet(page.frame("Frame3", "碳纤维参数", 2));

  Panel bottom = page.group(2);
  addShear(bottom.frame("Frame5", "抗剪加固", 3));
  QWidget* exit = exitButton("Command2");
  exit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  // The width follows the font, so the button grows with the text size; a font height of 16 pixels
  // gives 48.
  exit->setFixedWidth(3 * exit->fontMetrics().height());
  bottom.add(exit);

  // Connected last, because plies_ and plyThickness_ exist only after addSheet, and the handler
  // also reads width_ from addBeam. The fields' starting values are set before this and so do not
  // start the handler.
  connect(plies_, &Field::picked, this, &CarbonFibreWindow::updateFibreArea);
  connect(plyThickness_, &Field::changed, this, &CarbonFibreWindow::updateFibreArea);
}

// Height and steel depth also feed calculateShear; the other fields here serve bending, and the
// width the sheet area as well.
void CarbonFibreWindow::addBeam(Panel beam) {
  grade_ = concreteGradeField(beam, "C40");
  width_ = widthField(beam, "500");
  height_ = heightField(beam, "截面高度(mm):", "650");
  steelDepth_ = beam.text("Text6", {"Label14", "纵筋合力作用点至梁距离:"}, "35");
  requiredSteel_ = beam.text("Text5", {"Label12", "受拉钢筋面积(mm):"}, "7200");
  steel_ = steelGradeField(beam, "Combo5", {"Label6", "纵筋级别"});
  compressionSteel_ = beam.text("Text2", {"Label10", "受压区钢筋(mm):"}, "1900");
  providedSteel_ =
      beam.text("Text1", {"Label5", "实配拉筋面积(mm):"}, "4500")->holds(quantity::tensionSteel);
  initialMoment_ = beam.text("Text20", {"Label7", "初始弯矩:"}, "600");
}

void CarbonFibreWindow::addFlexure(Panel flexure) {
  constexpr Room room = Room::doubleResult;
  Panel results = flexure.frame("Frame2", "受弯计算结果");
  designMoment_ = results.result("Text3", {"Label11", "反算设计弯矩KN.M:"}, room);
  verdict_ = results.text("Text4", {"Label13", "超筋信息:"}, " ");
  // A list and a result at once: it offers the values of designMoments, and calculateFlexure
  // writes Mu into it.
  capacity_ =
      results.list("Combo4", {"Label4", "加固承受弯矩(KNxm):"}, "200", designMoments())->fits(room);
  fibreStrain_ = results.result("Text12", {"Label19", "碳纤维应变量(mm):"}, room);
  equivalentArea_ = results.result("Text10", {"Label16", "等强度代换碳纤维量(mm2):"}, room);
  equivalentPlies_ = results.result("Text13", {"Label20", "碳纤维层数:"}, room);
  lagStrain_ = results.result("Text21", {"Label31", "碳纤维滞后应变量(mm):"}, room);

  Panel foot = flexure.group(2);
  // While this is ticked, calculateFlexure passes the area from fibreArea_; otherwise the sheet is
  // sized to replace the missing steel.
  useGivenArea_ = foot.frame("Frame4", "").check("Check1", "按碳纤维量计算强度");
  foot.add(calculateButton(
      "Command3", [this] { calculateFlexure(); }, "受弯计算结果"));
}

void CarbonFibreWindow::addSheet(Panel sheet) {
  fibreStrength_ = sheet.text("Text7", {"Label8", "碳纤维极限抗拉强度标准值N/mm2:"}, "3400")
                       ->holds(quantity::fibreStrength);
  // Can be typed in, but updateFibreArea overwrites it. It counts in the bending calculation only
  // while useGivenArea_ is ticked.
  fibreArea_ = sheet.text("Text9", {"Label15", "碳纤维面积mm2:"}, "111")->fits(Room::doubleResult);
  fibreModulus_ = sheet.text("Text8", {"Label9", "碳纤维弹性模量N/mm2:"}, "200000")
                      ->holds(quantity::fibreModulus);
  // The plies for bending. The shear calculation does not read them; it works out its own number
  // and shows it in stripPlies_.
  plies_ = sheet.list("Combo6", {"Label18", "碳纤维层数:"}, "1", steps(1, 7));
  plyThickness_ = sheet.text("Text11", {"Label17", "碳纤维片材厚度（mm）:"}, ".111")
                      ->holds(quantity::plyThickness);
}

// The frame is filled row by row, three cells to a row, and skip leaves a cell empty. A field
// added or removed here moves those after it, so the skips must be adjusted with it.
void CarbonFibreWindow::addShear(Panel shear) {
  requiredStirrups_ = shear.text("Text14", {"Label21", "计算箍筋(mm):"}, "1500");
  stripArea_ = shear.result("Text17", {"Label24", "1米计算碳纤维面积(mm):"}, Room::singleResult);
  shear.skip();

  providedStirrups_ = shear.text("Text15", {"Label22", "实配箍筋(mm):"}, "500");
  loadDistance_ = shear.text("Text19", {"Label26", "集中荷载离支座边缘距离(mm):"}, "0");
  shear.skip();

  stripShear_ = shear.result("Text16", {"Label23", "反算加固剪力(KN):"}, Room::singleResult);
  stripPlies_ = shear.result("Text18", {"Label25", "碳纤维层数:"}, Room::doubleResult);
  // Decides whether loadDistance_ is read at all; the starting 0 there has no effect until this is
  // ticked.
  concentratedLoad_ = shear.check("Check2", "集中荷载");

  stirrupSteel_ =
      steelGradeField(shear, "Combo7", {"Label27", "箍筋级别"})->holds(quantity::stirrupGrade);
  bondingForm_ = shear.list("Combo8", {"Label28", "加固形式"}, "封闭粘贴", namesIn(bondingForms))
                     ->holds(quantity::bondingForm);
  shear.add(calculateButton(
      "Command4", [this] { calculateShear(); }, "抗剪加固结果"));

  stripWidth_ = shear.list("Combo9", {"Label29", "碳纤维条带宽度(mm)"}, "100", steps(100, 250, 50))
                    ->holds(quantity::stripWidth);
  stripGap_ = shear.list("Combo10", {"Label30", "碳纤维条带间距(mm)"}, "100", steps(50, 250, 50));
}

void CarbonFibreWindow::updateFibreArea() {
  // The three inputs are read and the area worked out before anything is shown, so a failure
  // leaves the old area in place. Showing the area does not start this handler again, since
  // fibreArea_ is not connected to it.
  const auto update = [this] {
    const double t = plyThickness_->number();
    const double n = plies_->number();
    const double b = width_->number();
    fibreArea_->show(fibreArea(t, n, b));
    return Outcome::done;
  };
  recalculate(update, "碳纤维面积");
}

void CarbonFibreWindow::calculateFlexure() {
  // The initialisers must keep the order in which the struct declares its members. The
  // whole-number members take whole(), as a double would be a narrowing conversion inside the
  // braces. The calculation finishes before the first result is shown, so if it throws, all the
  // earlier results stay.
  const FlexuralStrengthening result = flexuralStrengthening({
      .M0 = initialMoment_->number(),
      .steel = steel_->choice(),
      .grade = grade_->choice(),
      .AsProvided = providedSteel_->number(),
      .b = width_->whole(),
      .h = height_->whole(),
      .AsRequired = requiredSteel_->number(),
      .AsPrime = compressionSteel_->number(),
      .sheet = {.ffk = fibreStrength_->number(),
                .Ef = fibreModulus_->number(),
                .n = plies_->number(),
                .t = plyThickness_->number(),
                .Af = numberIf(useGivenArea_, fibreArea_)},
      .as = steelDepth_->whole(),
  });
  lagStrain_->show(result.lagStrain);
  // Empty when the area was given; the two fields then keep what they show.
  if (result.equivalent) {
    equivalentPlies_->show(result.equivalent->plies);
    equivalentArea_->show(result.equivalent->area);
  }
  fibreStrain_->show(result.fibreStrain);
  // An empty Md means that the required steel would over-reinforce the section: the verdict says
  // so and the design moment is shown as 0. Otherwise the verdict is cleared. Mu is shown in both
  // cases.
  verdict_->show(result.Md ? "" : "超筋");
  capacity_->show(result.Mu);
  designMoment_->show(result.Md.value_or(0));
}

void CarbonFibreWindow::calculateShear() {
  // The stirrups have their own steel grade, separate from the bars' grade in steel_. The strips
  // take their ply thickness from the sheet panel.
  const ShearStrengthening result = shearStrengthening({
      .h = height_->whole(),
      .as = steelDepth_->whole(),
      .steel = stirrupSteel_->choice(),
      .AsvRequired = requiredStirrups_->number(),
      .AsvProvided = providedStirrups_->number(),
      .a = numberIf(concentratedLoad_, loadDistance_),
      .ffk = fibreStrength_->number(),
      .Ef = fibreModulus_->number(),
      .bondingForm = bondingForm_->choice(),
      .strips = {.wf = stripWidth_->number(),
                 .sf = stripGap_->number(),
                 .t = plyThickness_->number()},
  });
  stripArea_->show(result.qf);
  stripShear_->show(result.kilonewtons());
  // Comes last and in a run of its own, because plies() can fail where the area and the shear are
  // valid; those two are already on show by then.
  runOnClick([&] { stripPlies_->show(result.plies()); }, "抗剪加固的碳纤维层数");
}

}  // namespace ostrane

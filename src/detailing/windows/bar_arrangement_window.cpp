/*
 * Recalculates as the user edits, without a button to start it. Diameter, width and layer lead to
 * the bars per layer and the area of one bar, through gganjin. Steel area and bar count are each
 * worked out from the other: an edit of the area runs manji, which may rewrite the count, and an
 * edit of the count runs manji1, which may rewrite the area. The tolerances in revisedBarCount and
 * revisedSteelArea keep a value that already fits.
 */
#include "detailing/windows/bar_arrangement_window.h"

#include <QAbstractButton>

#include "detailing/bar_arrangement.h"
#include "forms/lists.h"
#include "forms/twips.h"
#include "numbers/arithmetic.h"
#include "numbers/number_text.h"

namespace ostrane {
namespace {

constexpr const char* layerResults = "单排根数和单根面积";
constexpr const char* exchangeResults = "面积根数";  // one calculation, in either direction

}  // namespace

BarArrangementWindow::BarArrangementWindow()
    : CalculatorWindow("ganjin", "钢筋排列计算", twips(4680, 3192)) {
  const QStringList widths =
      QStringList{"100", "120", "150", "180", "200", "220", "240", "250", "300", "350", "370"}
      << steps(400, 1000, 50) << steps(1100, 1500, 100);
  Panel page = body(2);
  Panel inputs = page.span(1, 2).frame("Frame1", "参数输入");
  diameter_ = inputs.list("Combo2", {"Label2", "钢筋直径"}, "25", barDiametersTo40())
                  ->holds(quantity::barDiameter);
  width_ = inputs.list("Combo3", {"Label3", "截面宽度"}, "200", widths)->holds(quantity::beamWidth);
  top_ = inputs.option("Option1", "上排筋");
  bottom_ = inputs.option("Option2", "下排筋");

  Panel results = page.frame("Frame2", "计算结果");
  barsPerLayer_ = results.result("Text2", {"Label5", "单排根数"}, Room::singleResult);
  barArea_ = results.result("Text3", {"Label6", "单根面积"}, Room::doubleResult);

  Panel exchange = page.skip().frame("Frame3", "面积根数");
  area_ = exchange.list("Combo1", {"Label1", "配筋面积"}, "0", steps(100, 2900, 100))
              ->holds(quantity::steelArea)
              ->fits(Room::singleResult);
  count_ = exchange.list("Combo4", {"Label4", "总根数"}, "3", steps(1, 40))
               ->holds(quantity::barCount)
               ->fits(Room::singleResult);

  page.span(2).add(exitButton("Command1"), Qt::AlignHCenter);
  // Connected last, when every field that the handlers read or write exists.
  recalculateOnEdits();
}

// A new diameter refreshes the layer results only; the area and the count use it at their own next
// edit.
void BarArrangementWindow::recalculateOnEdits() {
  const auto updateCount = [this] { manji(area_->choice(), diameter_->choice()); };
  const auto updateArea = [this] { manji1(count_->choice(), diameter_->choice()); };
  const auto updateLayer = [this] {
    // The 0 stands for the bottom layer, as would any value other than topLayer.
    gganjin(diameter_->choice(), width_->choice(), top_->isChecked() ? topLayer : 0);
  };
  for (const auto event : {&Field::changed, &Field::picked}) {
    connect(area_, event, this, updateCount);
    connect(count_, event, this, updateArea);
    connect(diameter_, event, this, updateLayer);
    connect(width_, event, this, updateLayer);
  }
  // The arrow keys toggle without a click, and a click on the selected option toggles nothing.
  for (const auto event : {&QAbstractButton::clicked, &QAbstractButton::toggled}) {
    connect(top_, event, this, updateLayer);
    connect(bottom_, event, this, updateLayer);
  }
}

// With d = 25, an area of 1000 shows 2.037 bars. Should that new count set off manji1, it finds
// about 999.9 mm², within 10 % of the 1000 shown, and leaves the area as typed.
void BarArrangementWindow::manji(const std::string& area, const std::string& dia) {
  const auto update = [&] {
    const float d = readSingle(dia, quantity::barDiameter);
    if (area.empty()) return Outcome::skipped;
    const float A = readSingle(area, quantity::steelArea);
    // An empty result means that the shown count is near enough; the run still counts as done.
    if (const auto n = revisedBarCount(A, d, count_->single())) count_->show(*n);
    return Outcome::done;
  };
  recalculate(update, exchangeResults);
}

// The mirror of manji, with a wider tolerance: 3 bars of 25 mm make about 1472.6 mm², so a shown
// area of 1400 stays.
void BarArrangementWindow::manji1(const std::string& count, const std::string& dia) {
  const auto update = [&] {
    const float d = readSingle(dia, quantity::barDiameter);
    if (count.empty()) return Outcome::skipped;
    const float n = readSingle(count, quantity::barCount);
    if (const auto A = revisedSteelArea(n, d, area_->single())) area_->show(*A);
    return Outcome::done;
  };
  recalculate(update, exchangeResults);
}

void BarArrangementWindow::gganjin(const std::string& dia, const std::string& width,
                                   std::int16_t topBars) {
  const auto update = [&] {
    const float d = readSingle(dia, quantity::barDiameter);
    const float b = readSingle(width, quantity::beamWidth);
    // Half-typed input can be zero, so it is passed over here before barsPerLayer sees it.
    if (d == 0 || b == 0) return Outcome::skipped;
    barsPerLayer_->show(barsPerLayer(d, b, topBars == topLayer ? Layer::top : Layer::bottom));
    barArea_->show(circleArea(d));
    return Outcome::done;
  };
  recalculate(update, layerResults);
}

}  // namespace ostrane

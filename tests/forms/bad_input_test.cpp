// Tries every input of every window with hostile texts.
#include <gmock/gmock.h>

#include <QRegularExpression>

#include "forms/field.h"
#include "support/desk.h"
#include "support/report_files.h"

namespace ostrane {
namespace {

using Names = std::vector<const char*>;

/// No field takes these.
const QStringList nonsense = {"",
                              " ",
                              "-",
                              ".",
                              "1,5",
                              "12abc",
                              "nan",
                              "-inf",
                              "0x10",
                              "１２",
                              "1e999",
                              "<b>%n%1</b>",
                              "c",
                              "受弯",
                              "1 2",
                              "一级 ",
                              QString(5000, '9') + "x"};

/// A field may take these or not.
const QStringList extremes = {"0",      "-0",     "-1",    "0.4",        "1e-45",
                              "1e-320", "1e-999", "32768", "2147483647", "-2147483648",
                              "3e38",   "-3e38",  "1e150", "1e308",      "-1e308"};

// One calculation of a window; a window with several has a row for each. The presets together with
// `mode` must give a sound calculation that writes all of `results`, because the test returns to
// that state after each input and then expects every result to be fresh.
struct Calculation {
  const char* name;
  const char* entry;
  Steps mode;
  const char* button;  ///< null where an edit is enough
  Names inputs;
  Names results;
  QStringList ignored = {};  ///< texts that write nothing and are no failure
  /// The results of another calculation that one of the inputs sets off, and that may fail alone.
  const char* bystander = nullptr;
};

// GoogleTest finds this by its name and argument types, and would otherwise print the bytes of the
// struct.
void PrintTo(const Calculation& calculation, std::ostream* out) { *out << calculation.name; }

// clang-format off
const Calculation calculations[] = {
  {"FlexureDesign", "menu1", {{"Option2"}, {"Check1"}}, "Command3",
   {"Combo1", "Combo2", "Combo3", "Text6", "Combo4", "Combo5", "Text2", "Combo7", "Combo6"},
   {"Text1", "Text4"}},
  {"FlexureCheck", "menu1", {{"Option2"}, {"Check1"}, {"Option3"}, {"Text5", "1500"}}, "Command3",
   {"Combo1", "Combo2", "Combo3", "Text6", "Text5", "Combo5", "Text2", "Combo7", "Combo6"},
   {"Text3", "Text4"}},
  {"Shear", "menuxi", {}, "Command1",
   {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6"}, {"Text1"}},
  {"CrackWidth", "menu3", {}, "Command1",
   {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7", "Combo8", "Combo9",
    "Combo10"}, {"Text1"}},
  {"Deflection", "menu4", {}, "Command1",
   {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo7", "Combo8", "Combo9", "Combo10",
    "Combo11"}, {"Text1", "Text2", "Text3"}},
  {"FibreArea", "menutjw", {}, nullptr, {"Text11"}, {"Text9"}},
  {"FibreFlexure", "menutjw", {}, "Command3",
   {"Combo1", "Combo2", "Combo3", "Text6", "Text5", "Combo5", "Text2", "Text1", "Text20", "Text7",
    "Text8", "Combo6", "Text11"},
   {"Text3", "Text4", "Combo4", "Text12", "Text10", "Text13", "Text21"}},
  {"FibreFlexureOfGivenArea", "menutjw", {{"Check1"}}, "Command3",
   {"Text9", "Text7", "Text8"}, {"Text3", "Text4", "Combo4", "Text12", "Text21"}},
  {"FibreShear", "menutjw", {{"Check2"}}, "Command4",
   {"Combo3", "Text6", "Text7", "Text8", "Text14", "Text15", "Text19", "Combo7", "Combo8"},
   {"Text16", "Text17"}},
  {"FibreShearPlies", "menutjw", {}, "Command4", {"Combo9", "Combo10", "Text11"}, {"Text18"},
   {}, "碳纤维面积"},
  {"ColumnTies", "menu6", {}, "Command1",
   {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7", "Combo8", "Combo9",
    "Combo10", "Combo11"}, {"Text1", "Text2"}},
  {"Anchorage", "menu5", {}, "Command1",
   {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Text3"}, {"Text1", "Text2"}},
  {"BarsPerLayer", "menu7", {}, nullptr, {"Combo2", "Combo3"}, {"Text2", "Text3"},
   {"0", "-0", "1e-320", "1e-999"}},
  {"BarCount", "menu7", {{"Combo1", "1000"}}, nullptr, {"Combo1"}, {"Combo4"}, {""}},
  {"BarArea", "menu7", {}, nullptr, {"Combo4"}, {"Combo1"}, {""}},
  {"CouplingBeam", "menu8", {{"Text1", "100"}}, nullptr, {"Text1", "Text2"}, {"Text3"}},
  {"EmbeddedPlate", "menu111", {}, "Command1",
   {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7", "Combo8", "Combo9"},
   {"Text1"}},
  {"PileDiameter", "menu9", {{"Text3", "3000"}}, "Command1",
   {"Text2", "Text3", "Combo2", "Combo3"}, {"Combo1"}},
  {"PileCapacity", "menu9", {{"Option2"}}, "Command1",
   {"Combo1", "Text1", "Text2", "Text4", "Combo2"}, {"Text3"}},
  {"Raft", "menu12", {}, "Command1", {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6"},
   {"Text1", "Text2", "Text3", "Text4", "Text5"}},
};
// clang-format on

constexpr const char* stale = "-777";

// The Field is a child object of the control that it looks after. A control without one gives
// null, which the callers do not expect, so inputs and results in the table must be fields.
Field* fieldOf(const Form& form, const char* name) {
  return form.control(name)->findChild<Field*>();
}

// Finds out what a calculation has written by first putting a marker into its result boxes. The
// expectations below all go through resultsOf() and differ in whether the marker must survive,
// must be gone, or must agree with the message.
class BadInput : public Desk, public testing::WithParamInterface<Calculation> {
 protected:
  /// Returns the results that the text leaves in the window.
  std::vector<std::string> resultsOf(const char* input, const QString& text) const {
    for (const char* result : GetParam().results) {
      // Without this the marker could count as an edit and set off a calculation, for instance in
      // menu7, where the area and the count are each the other's input.
      const QSignalBlocker quiet(fieldOf(form, result));
      fieldOf(form, result)->show(stale);
    }
    form.paste(input, text);
    if (GetParam().button) form.perform({{GetParam().button}});
    // A refused text must stay as it was entered, neither corrected nor cleared.
    EXPECT_EQ(form.text(input), text.toStdString());

    std::vector<std::string> results;
    for (const char* result : GetParam().results) results.push_back(form.text(result));
    return results;
  }

  // A refusal writes none of the results and names the faulty input by its title. Only a
  // calculation started by a button moves the focus there; one that runs on edits is not asked for
  // this, since the user may be typing in another box.
  void expectRefusal(const char* input, const QString& text) const {
    EXPECT_THAT(resultsOf(input, text), testing::Each(stale));
    EXPECT_THAT(form.message(), testing::HasSubstr(fieldOf(form, input)->title().toStdString()));
    if (GetParam().button) {
      EXPECT_EQ(form.focus(), input);
    }
  }

  // For texts that a field may take or refuse. Either outcome is right, as long as the results and
  // the message tell the same story.
  void expectResultsOrMessage(const char* input, const QString& text) const {
    // Admits a number with an optional exponent, one of three verdicts in words, or an empty text.
    // An infinity or a NaN written out in letters does not match. The marker does, so a refusal
    // passes here and is judged below.
    static const QRegularExpression sound(R"(^(-?[\d.]+(E[-+]\d+)?|超筋|截面过小|构造配箍|)$)");
    for (const std::string& result : resultsOf(input, text)) {
      EXPECT_TRUE(sound.match(result.c_str()).hasMatch()) << result;
      // A bar count or area cut down to 0 is written, and then itself refused.
      if (std::string_view(GetParam().entry) == "menu7" && result == "0") continue;
      // Works both ways: a result left stale without a message fails, and so does a fresh one
      // beside a message.
      EXPECT_EQ(result == stale, hasFailed()) << result << ' ' << form.message();
    }
  }

  // Text11 of menutjw, for example, is an input of FibreShearPlies and also of FibreArea. A
  // message that begins with the name of the bystander is about that other calculation and must
  // not count here.
  bool hasFailed() const {
    const char* bystander = GetParam().bystander;
    return !form.message().empty() && !(bystander && form.message().starts_with(bystander));
  }

  // GoogleTest builds a new fixture for each row of the table, so each calculation opens its
  // window anew.
  const Form form = open(GetParam().entry);
};

TEST_P(BadInput, GivesFreshResultsOrAMessage) {
  form.perform(GetParam().mode);
  for (const char* input : GetParam().inputs) {
    // Read before the first bad text, so that it can be put back and the next input is tried with
    // all others sound.
    const auto sound = QString::fromStdString(form.text(input));
    for (const QString& text : nonsense + extremes) {
      // The longest text has 5001 characters, too many for a failure report.
      SCOPED_TRACE(std::string(input) + " = " + text.left(20).toStdString());
      // Must be asked first, because the empty text is on the ignored list of two calculations and
      // is nonsense as well.
      if (GetParam().ignored.contains(text)) {
        EXPECT_THAT(resultsOf(input, text), testing::Each(stale));
      } else if (nonsense.contains(text)) {
        expectRefusal(input, text);
      } else {
        expectResultsOrMessage(input, text);
      }
    }
    // One sound text must be enough to recover: it rewrites every result and, as checked next,
    // removes the message.
    EXPECT_THAT(resultsOf(input, sound), testing::Each(testing::Ne(stale))) << input;
    EXPECT_EQ(form.message(), "") << input;
  }
}

INSTANTIATE_TEST_SUITE_P(, BadInput, testing::ValuesIn(calculations));

using BadInputOutsideTheTable = Desk;

// Stands apart from the table because a typed grade starts no calculation; the force has to be
// entered after it. No text here gives a result, so Text3 keeps its 0 throughout.
TEST_F(BadInputOutsideTheTable, SteelOfACouplingBeam) {
  const Form form = open("menu8");
  for (const QString& text : nonsense + extremes) {
    form.paste("Combo1", text);
    form.perform({{"Text1", "100"}});
    form.expect({{"Text3", "0"}, {"Message", "结果未更新：“钢筋等级”不是列表中的选项"}});
  }
}

TEST_F(BadInputOutsideTheTable, PileReport) {
  const Project project;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(project.directory);  // many of the texts are good file names
  const Form form = open("menu11");
  form.perform({{"Text1", "."}, {"Text2", "桩径"}});

  for (const char* input :
       {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Combo1", "Combo2"}) {
    const auto sound = QString::fromStdString(form.text(input));
    for (const QString& text : nonsense + extremes) {
      SCOPED_TRACE(std::string(input) + " = " + text.left(20).toStdString());
      // Gives the report a known content before the files are noted, so that a report written by
      // the click shows up as a change.
      writeFile(project.report, stale);
      const auto files = project.files();
      form.paste(input, text);
      form.perform({{"Command1"}});
      const bool failed = !form.message().empty();
      // A failure must come with exactly this box and a success with none. The box is dismissed
      // here before the next text is tried.
      EXPECT_EQ(dismissMessageBox(), failed ? "文件不存在" : "");
      // The files must change when there is no message, and must stay untouched when there is one.
      EXPECT_EQ(project.files() == files, failed);
    }
    form.paste(input, sound);
  }
  // The working directory belongs to the whole process, so later tests would otherwise start in
  // the project's directory.
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace ostrane

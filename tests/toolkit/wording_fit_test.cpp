// Every text drawn into the sheets fits its frame in every language: the drawing shrinks a
// text within a limit or breaks it where the frame has room, and what still does not fit
// is named with its language and frame. The pseudo-language shows what a longer language
// would cut.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "toolkit/language.h"
#include "toolkit/platform/qt_language.h"
#include "toolkit/sheetgen/sheet_registry.h"
#include "toolkit/sheetgen/sheet_style.h"

namespace velt {
namespace {

// Draws every sheet of the programs in the language shown and lists each text that did
// not fit, once for the sheets of all states. The gallery, a tool for the toolkit's
// developers, shows its control families in English only.
std::set<std::string> textsCut(const std::string& language) {
  std::set<std::string> cut;
  std::set<std::string> seen;
  std::string sheet;
  sheetgen::setWordingRecorder([&](const sheetgen::DrawnWording& drawn) {
    if (drawn.fits) return;
    std::ostringstream place;
    place << drawn.source << drawn.area.x() << "," << drawn.area.y();
    if (!seen.insert(place.str()).second) return;
    std::ostringstream line;
    line << language << ": \"" << drawn.source << "\" as \"" << drawn.shown.toStdString()
         << "\" in " << sheet << " at (" << drawn.area.x() << ", " << drawn.area.y() << ") "
         << drawn.area.width() << " x " << drawn.area.height() << ", " << drawn.pixelSize << " px";
    cut.insert(line.str());
  });
  size_t drawnTexts = 0;
  for (const sheetgen::SheetFile& file : sheetgen::sheetFiles()) {
    if (file.fileName.starts_with("Gallery")) continue;
    sheet = file.fileName;
    sheetgen::renderSheet(file, 1);
    ++drawnTexts;
  }
  sheetgen::setWordingRecorder({});
  EXPECT_GT(drawnTexts, 0u);
  return cut;
}

class WordingFit : public ::testing::Test {
 protected:
  void SetUp() override { installQtLanguageSwitch(); }
  void TearDown() override {
    useLanguage(kEnglish);
    setLanguageSwitch({});
  }
};

TEST_F(WordingFit, EveryTextOfEverySheetFitsItsFrameInEveryLanguage) {
  size_t checked = 0;
  std::set<std::string> all;
  sheetgen::setWordingRecorder([&](const sheetgen::DrawnWording&) { ++checked; });
  sheetgen::renderSheet(*sheetgen::findSheet("Main_Normal.bmp"), 1);
  sheetgen::setWordingRecorder({});
  ASSERT_GT(checked, 10u) << "the main window's texts go through the recorder";
  for (const Language& language : kLanguages) {
    useLanguage(language.code);
    std::set<std::string> cut = textsCut(language.code);
    all.insert(cut.begin(), cut.end());
  }
  std::string report;
  for (const std::string& line : all) report += line + "\n";
  EXPECT_TRUE(all.empty()) << all.size() << " texts do not fit:\n" << report;
}

TEST_F(WordingFit, APseudoLanguageFortyPercentLongerShowsWhatWouldBeCut) {
  EXPECT_EQ(pseudoText("Apply"), "Åpplý ~");
  // Sixteen characters, seven more (a space and six tildes), six of them accented in two
  // bytes each.
  EXPECT_EQ(pseudoText("Reset to default"), "Rését tö défåült ~~~~~~");
  EXPECT_EQ(pseudoText("Line\nbreak"), "Lïñé\nbréåk ~~~");
  usePseudoLanguage();
  const std::set<std::string> cut = textsCut("pseudo");
  // Not a failure: it tells where a language 40 % longer than English would be cut.
  for (const std::string& line : cut) std::printf("%s\n", line.c_str());
  std::printf("%zu texts would be cut in a language 40 %% longer than English\n", cut.size());
  // VELTUpdate's "to version", 74 points wide, is among them: the check sees what is cut.
  bool shortLabel = false;
  for (const std::string& line : cut)
    if (line.find("\"to version\"") != std::string::npos) shortLabel = true;
  EXPECT_TRUE(shortLabel);
}

}  // namespace
}  // namespace velt

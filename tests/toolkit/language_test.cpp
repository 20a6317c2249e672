// The languages: which one a first start takes from the desktop's variables, the kept
// choice, and the re-wording at once of what is already shown (accessible names, menu
// items, captions and the drawn sheets) when the language changes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/wording.h"
#include "toolkit/Image.h"
#include "toolkit/KivButton.h"
#include "toolkit/KivComboxButton.h"
#include "toolkit/KivWindow.h"
#include "toolkit/UiServices.h"
#include "toolkit/drawn_sheets.h"
#include "toolkit/image_access.h"
#include "toolkit/language.h"
#include "toolkit/layout/main_layout.h"
#include "toolkit/place_control.h"
#include "toolkit/platform/qt_language.h"

namespace velt {
namespace {

// One set of environment variables and the language code desktopLanguage must pick from them; a
// name missing from the map reads as unset.
struct DesktopCase {
  std::map<std::string, std::string> environment;
  const char* language;
};

// LANGUAGE is checked first and its colon-separated entries are scanned for the first language in
// the list, so "sv:nb:ko_KR" gives "ko". After that only the first of LC_ALL, LC_MESSAGES and LANG
// that is set counts, so LC_ALL "sv_SE.UTF-8" gives "en" even though LANG names German. Region,
// encoding and case are dropped, so "FR_ca" gives "fr".
TEST(DesktopLanguage, FollowsLanguageThenLcAllThenLcMessagesThenLang) {
  const DesktopCase cases[] = {
      {{}, "en"},
      {{{"LANGUAGE", "ja"}}, "ja"},
      {{{"LANG", "de_AT.UTF-8"}}, "de"},
      {{{"LANG", "pt_BR.UTF-8"}}, "pt"},
      {{{"LANG", "zh_CN.UTF-8"}}, "zh"},
      {{{"LC_MESSAGES", "zh_TW"}, {"LANG", "fr_FR.UTF-8"}}, "zh"},
      {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}}, "ru"},
      {{{"LANGUAGE", "es_MX"}, {"LC_ALL", "ru_RU.UTF-8"}}, "es"},
      // The first entry of LANGUAGE that we speak: English is not skipped for German.
      {{{"LANGUAGE", "en_US:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {{{"LANGUAGE", "sv:nb:ko_KR"}}, "ko"},
      {{{"LANGUAGE", "sv:nb"}, {"LANG", "hi_IN"}}, "hi"},
      {{{"LANGUAGE", ""}, {"LANG", "ar_EG.UTF-8"}}, "ar"},
      {{{"LC_ALL", ""}, {"LANG", "es_ES@euro"}}, "es"},
      // The first of LC_ALL, LC_MESSAGES and LANG that is set decides, ours or not.
      {{{"LC_ALL", "sv_SE.UTF-8"}, {"LANG", "de_DE"}}, "en"},
      {{{"LC_MESSAGES", "C"}, {"LANG", "de_DE"}}, "en"},
      {{{"LANG", "POSIX"}}, "en"},
      // Broken or unknown names never stop anything.
      {{{"LANG", "klingon"}}, "en"},
      {{{"LANG", "d"}}, "en"},
      {{{"LANG", "de!!"}}, "en"},
      {{{"LANG", "_DE.UTF-8"}}, "en"},
      {{{"LANGUAGE", ":::"}, {"LANG", "\xff\xfe"}}, "en"},
      {{{"LANG", "FR_ca"}}, "fr"},
      {{{"LANG", "ja-JP"}}, "ja"},
  };
  for (const DesktopCase& c : cases) {
    // Each variable is written as "NAME=value " so that a failing case names the environment it
    // came from.
    std::string described;
    for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
    // desktopLanguage reads variables only through the callable passed in. Here that callable
    // looks names up in the case's map and returns nullptr when a name is absent.
    EXPECT_EQ(desktopLanguage([&](const char* name) -> const char* {
                auto found = c.environment.find(name);
                // The pointer points into the string held by the map, which lives in the case for
                // the whole call.
                return found == c.environment.end() ? nullptr : found->second.c_str();
              }),
              c.language)
        << described;
  }
}

// A kept choice that is a known code, here "ko", comes back unchanged. For the broken values the
// loop checks only that the result is a code findLanguage accepts, not which code it is.
TEST(StartLanguage, TheKeptChoiceWinsAndAnUnknownOneFallsBackToTheDesktop) {
  ScriptedUiServices services;
  services.settings[kLanguageSetting] = "ko";
  EXPECT_EQ(startLanguage(services), "ko");
  for (const char* broken : {"", "xx", "de_DE", "ENGLISH"}) {
    services.settings[kLanguageSetting] = broken;
    EXPECT_TRUE(findLanguage(startLanguage(services))) << broken;
  }
}

// chooseLanguage stores the code under kLanguageSetting and makes it the current language. A code
// that is not known, such as "../de", is returned and stored as "en".
TEST(ChooseLanguage, KeepsTheChoiceAndAnythingElseIsEnglish) {
  ScriptedUiServices services;
  EXPECT_EQ(chooseLanguage(services, "pt"), "pt");
  EXPECT_EQ(services.settings[kLanguageSetting], "pt");
  EXPECT_EQ(currentLanguage().code, std::string("pt"));
  EXPECT_EQ(chooseLanguage(services, "../de"), "en");
  EXPECT_EQ(services.settings[kLanguageSetting], "en");
  // currentLanguage is process-wide state, so English is put back for the tests that follow.
  useLanguage(kEnglish);
}

// kLanguages has one entry per language in a fixed order; rightToLeft is set only on "ar".
TEST(Languages, ElevenInTheListsOrderEachInItsOwnName) {
  const char* codes[] = {"en", "de", "es", "fr", "ja", "zh", "ko", "ru", "hi", "ar", "pt"};
  const char* english[] = {"English", "German",  "Spanish", "French", "Japanese",  "Chinese",
                           "Korean",  "Russian", "Hindi",   "Arabic", "Portuguese"};
  // ASSERT instead of EXPECT, so the loop cannot index past the end of codes or english when the
  // sizes differ.
  ASSERT_EQ(kLanguages.size(), std::size(codes));
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    EXPECT_EQ(kLanguages[i].code, std::string(codes[i]));
    EXPECT_EQ(kLanguages[i].englishName, std::string(english[i]));
    EXPECT_EQ(kLanguages[i].rightToLeft, std::string(codes[i]) == "ar");
  }
  // Indices 1, 4 and 9 are German, Japanese and Arabic, each written in its own script.
  EXPECT_EQ(kLanguages[1].ownName, std::string("Deutsch"));
  EXPECT_EQ(kLanguages[4].ownName, std::string("日本語"));
  EXPECT_EQ(kLanguages[9].ownName, std::string("العربية"));
}

// The Qt layer's switch, with the catalogues built into the program.
class Rewording : public ::testing::Test {
 protected:
  // Each test runs with the Qt language switch installed.
  void SetUp() override { installQtLanguageSwitch(); }
  // English is restored while the switch is still installed; after that the switch is reset to an
  // empty one.
  void TearDown() override {
    useLanguage(kEnglish);
    setLanguageSwitch({});
  }
};

// Controls are built once in English, then the language is switched under them. The same objects
// must report the new wording with no rebuild.
TEST_F(Rewording, WhatIsShownFollowsTheLanguageAndNamesTheUserGaveDoNot) {
  KivImageView page;
  page.initView(nullptr, 0, {0, 0, 800, 600});
  KivButton apply;
  // The button's accessible name comes from the kMainApply layout entry, which is why it follows
  // the language.
  placeWithPictures(page, apply, kMainApply, GetImage);
  KivButton profileTab;
  profileTab.initView(&page, 6, profileTabFrame(0));
  // A plain caption set with setCaption keeps its text even though it matches the source text
  // "Apply".
  profileTab.setCaption("Apply");  // a profile the user named so
  KivComboxButton menu;
  placeControl(page, menu, kMainLanguage);
  // Texts wrapped in Text::wording are the ones a language change rewrites: the item text, its
  // description and the window title.
  menu.insertItem(1, Text::wording(VELT_TR("Wording", "Rename")));
  // The description is built from the English name "German", so in German it reads "Deutsch".
  menu.menu()->setMenuItemDescription(1, Text::wording(kLanguages[1].englishName));
  // Making item 1 current is what gives the menu its caption and its accessible value.
  menu.setCurItemID(1);
  KivWindow window({0, 0, 200, 100});
  window.setTitle(Text::wording(VELT_TR("Wording", "Rename profile")));

  struct Expected {
    const char* language;
    const char* apply;
    const char* rename;
    const char* german;
  };
  // "en" comes last, so the loop also checks that switching back restores the source texts.
  for (const Expected& e : {Expected{"de", "Anwenden", "Umbenennen", "Deutsch"},
                            Expected{"ja", "適用", "名前の変更", "ドイツ語"},
                            Expected{"ar", "تطبيق", "إعادة التسمية", "الألمانية"},
                            Expected{"en", "Apply", "Rename", "German"}}) {
    useLanguage(e.language);
    EXPECT_EQ(apply.accessibleName(), e.apply) << e.language;
    EXPECT_EQ(menu.caption(), e.rename) << e.language;
    EXPECT_EQ(menu.accessibleValue(), e.rename) << e.language;
    ASSERT_EQ(menu.menu()->accessibleRows().size(), 1u);
    EXPECT_EQ(menu.menu()->accessibleRows()[0].name, e.rename) << e.language;
    EXPECT_EQ(menu.menu()->accessibleRows()[0].description, e.german) << e.language;
    EXPECT_EQ(profileTab.caption(), "Apply") << "the user's own name stays: " << e.language;
  }
  // After the switch to French the window must still exist with its frame, and the marked title
  // text must now translate to French.
  useLanguage("fr");
  EXPECT_EQ(window.frame().width, 200);  // the window is still there
  EXPECT_EQ(wording("Rename profile"), "Renommer le profil");
}

// An Image cut from a sheet is redrawn in the current language each time it is drawn, so a picture
// taken earlier follows later switches.
TEST_F(Rewording, APictureAlreadyHandedToAControlIsDrawnAgainInTheNewLanguage) {
  // The Apply button's picture, cut from the main window's sheet before the change.
  const Image picture = GetImage(0, kMainApply.id, kMainApply.frame);
  const Image inEnglish = picture.atRatio(1);
  useLanguage("de");
  const Image inGerman = picture.atRatio(1);
  EXPECT_FALSE(inGerman.samePixels(inEnglish)) << "\"Anwenden\" is drawn, not \"Apply\"";
  // The German pixels must match the same frame cut from a freshly drawn main sheet.
  EXPECT_TRUE(inGerman.samePixels(drawSheet("Main_Normal.bmp").cut(kMainApply.frame).atRatio(1)));
  useLanguage("ru");
  EXPECT_FALSE(picture.atRatio(1).samePixels(inGerman));
  useLanguage(kEnglish);
  // Going from German through Russian and back to English gives the first pixels again.
  EXPECT_TRUE(picture.atRatio(1).samePixels(inEnglish)) << "back in English, the same pixels";
}

// "xx" leaves the current code at "en", and every lookup returns its source text unchanged.
TEST_F(Rewording, ALanguageWithoutTranslationsShowsTheSources) {
  useLanguage("xx");
  EXPECT_EQ(currentLanguage().code, std::string("en"));
  EXPECT_EQ(wording("Apply"), "Apply");
  EXPECT_EQ(translate("Wording", "a text no catalogue has"), "a text no catalogue has");
}

}  // namespace
}  // namespace velt

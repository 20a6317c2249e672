// The main window's language list: each language in its own name, the choice kept and
// shown at once in the window's names, menus and pictures, and the list showing the
// language in use when the window is made.
#include <gtest/gtest.h>

#include "tests/config_app/config_app_test_support.h"
#include "toolkit/GraphicsContext.h"
#include "toolkit/language.h"
#include "toolkit/layout/main_layout.h"
#include "toolkit/platform/qt_language.h"

namespace velt::test {
namespace {

class LanguageList : public MainViewFixture {
 protected:
  void SetUp() override {
    MainViewFixture::SetUp();
    installQtLanguageSwitch();
    useNoMouse();
  }
  void TearDown() override {
    useLanguage(kEnglish);
    setLanguageSwitch({});
    MainViewFixture::TearDown();
  }
  // The list reports an item as its drop-down button does.
  void choose(int item) { view->subMsg(kMainLanguage.id, item); }
};

TEST_F(LanguageList, NamesEachLanguageInItsOwnWithTheEnglishNameRead) {
  start();
  KivMenu& menu = *view->languageList().menu();
  const std::vector<AccessibleRow> rows = menu.accessibleRows();
  ASSERT_EQ(rows.size(), 11u);
  const char* own[] = {"English", "Deutsch", "Español", "Français", "日本語",   "中文",
                       "한국어",  "Русский", "हिन्दी",   "العربية",  "Português"};
  const char* english[] = {"English", "German",  "Spanish", "French", "Japanese",  "Chinese",
                           "Korean",  "Russian", "Hindi",   "Arabic", "Portuguese"};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, own[i]);
    EXPECT_EQ(rows[i].description, english[i]);
  }
  EXPECT_EQ(view->languageList().caption(), "English");
}

TEST_F(LanguageList, ChoosingRewordsTheWindowAtOnceAndKeepsTheChoice) {
  start();
  view->profile(0).setProfileName("Sniper");
  view->setUIData();
  choose(2);
  EXPECT_EQ(ui->settings[kLanguageSetting], "de");
  EXPECT_EQ(view->languageList().caption(), "Deutsch");
  EXPECT_EQ(view->pageTab(0).accessibleName(), "Tasten");
  EXPECT_EQ(view->page(0).accessibleName(), "Tasten");
  EXPECT_EQ(view->profileMenu(0).menu()->accessibleRows()[0].name, "Umbenennen");
  EXPECT_EQ(view->profileTab(0).caption(), "Sniper") << "a name the user gave stays";
  // The language names are read in the language chosen.
  EXPECT_EQ(view->languageList().menu()->accessibleRows()[4].description, "Japanisch");

  choose(5);
  EXPECT_EQ(ui->settings[kLanguageSetting], "ja");
  EXPECT_EQ(view->pageTab(1).accessibleName(), "センサー");
  choose(12);  // no such item
  EXPECT_EQ(ui->settings[kLanguageSetting], "ja");
  choose(1);
  EXPECT_EQ(view->pageTab(1).accessibleName(), "Sensor");
}

TEST_F(LanguageList, AWindowMadeInALanguageShowsIt) {
  useLanguage("ar");
  start();
  EXPECT_EQ(view->languageList().caption(), "العربية");
  EXPECT_EQ(view->pageTab(4).accessibleName(), "الدعم");
}

// The captions the drop-down buttons and their menus draw at run time: each fits its
// button or its menu's row in every language, named with language and control where not.
TEST_F(LanguageList, EveryCaptionAndMenuItemFitsInEveryLanguage) {
  start();
  constexpr double kCaptionStart = 10;  // where a drop-down's and a menu row's text starts
  constexpr double kArrowRoom = 18;     // the arrow at the right of a button or row
  std::vector<std::string> cut;
  auto checkMenu = [&](const std::string& where, KivMenu& menu, const std::string& language) {
    for (const MenuItem& item : menu.menuItems()) {
      const double width = measureText(item.m_strCaption.shown(), systemFont(11)).width;
      if (kCaptionStart + width + (item.m_bExistChild ? kArrowRoom : 0) > menu.bounds().width)
        cut.push_back(language + ": \"" + item.m_strCaption.shown() + "\" in " + where +
                      "'s menu, " + std::to_string(static_cast<int>(menu.bounds().width)) +
                      " wide");
    }
  };
  for (const Language& language : kLanguages) {
    useLanguage(language.code);
    for (int b = 0; b < 7; ++b) {
      KivComboxButton& button = view->mouseSettingView().functionMenu(b);
      const std::string where = "Button " + std::to_string(b + 1);
      KivMenu& menu = *button.menu();
      checkMenu(where, menu, language.code);
      for (const MenuItem& item : menu.menuItems()) {
        if (KivMenu* sub = menu.findSubMenu(item.m_uID))
          checkMenu(where + " " + item.m_strCaption.source(), *sub, language.code);
        if (item.m_bExistChild) continue;
        button.setCurItemID(item.m_uID);
        const double width = measureText(button.caption(), systemFont(9)).width;
        if (kCaptionStart + width + kArrowRoom > button.bounds().width)
          cut.push_back(std::string(language.code) + ": \"" + button.caption() + "\" on " + where);
      }
      button.setCurItemID(b);
    }
    checkMenu("Profile menu 1", *view->profileMenu(0).menu(), language.code);
    checkMenu("Language", *view->languageList().menu(), language.code);
  }
  std::string report;
  for (const std::string& line : cut) report += line + "\n";
  EXPECT_TRUE(cut.empty()) << report;
}

}  // namespace
}  // namespace velt::test

/*
 * Loads Qt's translation catalogues for a chosen language, then shows every window and view in
 * that language. switchLanguage, registered by installQtLanguageSwitch, removes the translators
 * the previous switch installed. It then installs the program's own catalogue and, for any
 * language but English, Qt's, and keeps both in one static Catalogues. qtTranslate goes to the
 * wording layer only when the own catalogue loaded; after that, windows reapply their wording and
 * view widgets announce and repaint.
 */
#include "toolkit/platform/qt_language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include <memory>

#include "base/log.h"
#include "base/wording.h"
#include "toolkit/KivImageView.h"
#include "toolkit/language.h"
#include "toolkit/platform/ViewWidget.h"
#include "toolkit/platform/WindowWidget.h"

namespace velt {

namespace {

std::string qtTranslate(const char* context, const char* text, const char* disambiguation) {
  return QCoreApplication::translate(context, text, disambiguation).toStdString();
}

// QCoreApplication does not own the translators it is given; these pointers keep them alive for as
// long as they stay installed.
struct Catalogues {
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
};

Catalogues& catalogues() {
  static Catalogues loaded;
  return loaded;
}

void dropCatalogues() {
  Catalogues& c = catalogues();
  for (std::unique_ptr<QTranslator>* translator : {&c.own, &c.qt})
    if (*translator) {
      // Removed before being destroyed, so Qt never holds a deleted translator.
      QCoreApplication::removeTranslator(translator->get());
      translator->reset();
    }
}

// A catalogue that cannot be loaded leaves that part in English; the program goes on.
std::unique_ptr<QTranslator> load(const QString& path) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(path)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

void switchLanguage(const Language& language) {
  // Qt asks the most recently installed translator first and falls back to older ones, so
  // leftovers would answer for strings the new catalogues lack.
  dropCatalogues();
  const QString code = QString::fromLatin1(language.code);
  Catalogues& c = catalogues();
  c.own = load(QStringLiteral(":/i18n/velt_") + code + QStringLiteral(".qm"));
  if (!c.own) logf("no catalogue for language %s", language.code);
  if (code != QLatin1String(kEnglish)) {
    auto qt = std::make_unique<QTranslator>();
    // By language: "pt" finds qtbase_pt_BR.qm, "zh" qtbase_zh_CN.qm.
    if (qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt.get());
      c.qt = std::move(qt);
    }
  }
  setTranslateFunction(c.own ? &qtTranslate : nullptr, language.code);
  for (WindowWidget* window : WindowWidget::all()) window->applyWording();
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* viewWidget = dynamic_cast<ViewWidget*>(widget);
    if (!viewWidget || !viewWidget->view()) continue;
    // A view's accessible name and its pictures may carry wording, so each view announces the
    // change and is repainted.
    viewWidget->view()->accessibilityChanged();
    viewWidget->update();
  }
}

}  // namespace

void installQtLanguageSwitch() {
  setLanguageSwitch(switchLanguage);
}

}  // namespace velt

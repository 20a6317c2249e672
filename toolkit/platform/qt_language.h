#pragma once

namespace velt {

// Makes useLanguage load the catalogues with Qt: the programs' own ("velt_<code>.qm", built
// into the program) and Qt's for its file panels and message boxes ("qtbase_<code>.qm" from
// Qt's translations folder, where the desktop has them), then show every window's title
// and every control's wording, picture and accessible name again in the new language.
// Called once in main, before the first useLanguage.
void installQtLanguageSwitch();

}  // namespace velt

#pragma once

class QCoreApplication;
class QTranslator;

namespace vornika {

// Gives the toolkit's own texts, such as the captions of standard buttons, in the language of the
// user's locale, from the translations Qt ships. Returns the translator installed on app, or null
// when Qt has none for that language and its English texts stay.
QTranslator *installToolkitTranslations(QCoreApplication *app);

} // namespace vornika

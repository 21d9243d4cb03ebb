#pragma once
// Which language the programs speak: --language, else PTALVIK_LANGUAGE, else
// the first of the desktop's UI languages that has a translation; Japanese
// where none is set (the C or POSIX locale), English for any other.
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The languages whose translation is embedded, as codes ("en", "ja").
QStringList TranslatedLanguages();

// The language for the desktop's UI languages, listed as
// QLocale::uiLanguages() lists them ("de-DE", "ja", ... or "C").
QString DesktopLanguage(const QStringList& uiLanguages);

// Takes --language L (or --language=L) out of `arguments`, the program's
// name left out, chooses the language and makes text::translate follow it.
// Returns a one-line message when --language or PTALVIK_LANGUAGE names a
// language without a translation, or --language has no value; else empty.
QString SetUpLanguage(std::vector<std::string>& arguments);

// The language SetUpLanguage chose, as a code ("en", "ja"); "en" before it
// ran, as the texts are then the sources.
QString ChosenLanguage();

// Once the application object exists, after SetUpLanguage: Qt's own
// translation calls (tr(), the forms of Qt Designer) speak the language
// chosen too, and so do Qt's dialogs where Qt's translation of them is
// installed.
void TranslateQtTexts();

namespace qtext {

// text::translate() for the code that works in Qt's strings; a call lupdate
// finds the same way.
QString translate(const char* context, const char* source);

} // namespace qtext

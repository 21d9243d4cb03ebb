#include "Language.h"

#include "Translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

namespace {

const QString kResourceFolder = QStringLiteral(":/i18n");
// What the desktop's languages give where none is set.
const QString kNoneSet = QStringLiteral("ja");
const QString kOtherwise = QStringLiteral("en");

QString& Chosen() {
    static QString chosen = kOtherwise;
    return chosen;
}

QTranslator& Translation() {
    static QTranslator translation;
    return translation;
}

// Qt's own texts (the file dialog's buttons), from Qt's translations.
QTranslator& QtTranslation() {
    static QTranslator translation;
    return translation;
}

std::string Lookup(const char* context, const char* source) {
    const QString found = Translation().translate(context, source);
    return found.isEmpty() ? std::string(source) : found.toStdString();
}

// The language code of a UI language: "de" of "de-DE", "ja" of "ja_JP".
QString Code(const QString& uiLanguage) {
    return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

QString NotTranslated(const char* where, const QString& language) {
    return QString::fromStdString(
        text::Fill(text::translate("Language", "%1 must be one of %2, not '%3'"),
                   {where, TranslatedLanguages().join(QStringLiteral(", ")).toStdString(),
                    language.toStdString()}));
}

// --language's value, taken out of `arguments`; the last one counts. Bytes
// as given, so that the other arguments (file names) stay exactly as typed.
std::optional<QString> TakeOption(std::vector<std::string>& arguments, bool& missing) {
    const std::string name = "--language";
    std::optional<QString> value;
    for (std::size_t i = 0; i < arguments.size();) {
        const std::string& argument = arguments[i];
        if (argument == name) {
            if (i + 1 == arguments.size()) {
                missing = true;
                return {};
            }
            value = QString::fromLocal8Bit(arguments[i + 1]);
            arguments.erase(arguments.begin() + i, arguments.begin() + i + 2);
        } else if (argument.rfind(name + '=', 0) == 0) {
            value = QString::fromLocal8Bit(argument.substr(name.size() + 1));
            arguments.erase(arguments.begin() + i);
        } else {
            ++i;
        }
    }
    return value;
}

} // namespace

QStringList TranslatedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(kResourceFolder).entryList({QStringLiteral("ptalvik_*.qm")}))
        languages << file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
    return languages;
}

QString DesktopLanguage(const QStringList& uiLanguages) {
    const QStringList translated = TranslatedLanguages();
    bool noneSet = true;
    for (const QString& uiLanguage : uiLanguages) {
        const QString code = Code(uiLanguage);
        if (code == QLatin1String("c") || code == QLatin1String("posix") || code.isEmpty())
            continue;
        noneSet = false;
        if (translated.contains(code))
            return code;
    }
    return noneSet ? kNoneSet : kOtherwise;
}

QString SetUpLanguage(std::vector<std::string>& arguments) {
    bool missing = false;
    const std::optional<QString> option = TakeOption(arguments, missing);
    const QString variable = qEnvironmentVariable("PTALVIK_LANGUAGE");
    // The one asked for most directly wins; where it has no translation, the
    // next one does, and says so in its language.
    const QStringList translated = TranslatedLanguages();
    const char* where = option ? "--language" : "PTALVIK_LANGUAGE";
    const QString asked = option.value_or(variable);
    const bool known = translated.contains(asked);
    QString language = DesktopLanguage(QLocale::system().uiLanguages());
    if (known)
        language = asked;
    else if (translated.contains(variable))
        language = variable;
    if (Translation().load(QStringLiteral("ptalvik_") + language, kResourceFolder)) {
        text::SetLookup(Lookup);
        Chosen() = language;
    }
    // Read only once the language is set, so that it speaks it.
    if (missing)
        return QString::fromStdString(text::translate("Language", "--language needs a value"));
    return known || (!option && variable.isEmpty()) ? QString() : NotTranslated(where, asked);
}

void TranslateQtTexts() {
    QCoreApplication::installTranslator(&Translation());
    if (QtTranslation().load(QStringLiteral("qtbase_") + ChosenLanguage(),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtTranslation());
}

QString ChosenLanguage() {
    return Chosen();
}

QString qtext::translate(const char* context, const char* source) {
    return QString::fromStdString(text::translate(context, source));
}

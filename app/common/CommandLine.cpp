/*
 * Turns raw program arguments into ones a parser can read, and parser trouble into translated
 * messages. ArgumentsInLanguage belongs first, since the other functions' messages are translated
 * at the moment they are built. After parsing, ParseError words a failure and RepeatedOption looks
 * for doubled options.
 */
#include "CommandLine.h"

#include "translations/Language.h"

#include <string>
#include <vector>

namespace {

// QCommandLineParser's messages, as Qt words them, in its context.
const char* const kParserMessages[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// optionNames() lists a name again for each time it was met, in the spelling used, so `-o a
// --output b` counts 2 for an option with both names.
int Occurrences(const QCommandLineParser& parser, const QCommandLineOption& option) {
    int count = 0;
    for (const QString& name : parser.optionNames())
        count += option.names().contains(name) ? 1 : 0;
    return count;
}

} // namespace

std::optional<UsageError> RepeatedOption(const QCommandLineParser& parser,
                                         std::initializer_list<const QCommandLineOption*> options) {
    for (const QCommandLineOption* option : options) {
        // The message takes the last name, so the long one must be listed last: {"o", "output"}
        // gives --output.
        if (Occurrences(parser, *option) > 1)
            return UsageError{qtext::translate("ptalvik", "--%1 given more than once")
                                  .arg(option->names().last())};
    }
    return std::nullopt;
}

QString ParseError(const QCommandLineParser& parser) {
    const QString said = parser.errorText();
    for (const char* message : kParserMessages) {
        const QString words = QString::fromUtf8(message);
        const QString before = words.section(QStringLiteral("%1"), 0, 0);
        const QString after = words.section(QStringLiteral("%1"), 1);
        // The size check keeps the two ends from overlapping. "Unknown option '%1'." has 20
        // characters, 18 of them fixed; from "Unknown option 'x'." the middle is 19 - 16 - 2 = 1
        // character, x.
        if (said.size() >= words.size() - 2 && said.startsWith(before) && said.endsWith(after))
            return qtext::translate("QCommandLineParser", message)
                .arg(said.mid(before.size(), said.size() - before.size() - after.size()));
    }
    return said;
}

std::variant<QStringList, QString> ArgumentsInLanguage(int argc, char* argv[]) {
    std::vector<std::string> given(argv + 1, argv + argc);
    if (const QString error = SetUpLanguage(given); !error.isEmpty())
        return error;
    // The name goes back in front because QCommandLineParser skips the first element.
    QStringList arguments = {QString::fromLocal8Bit(argv[0])};
    for (const std::string& argument : given)
        arguments << QString::fromLocal8Bit(argument);
    return arguments;
}

QString Quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

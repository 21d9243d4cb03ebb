/*
 * Finds repeated options by matching the names the parser recorded, duplicates included, against
 * each option's aliases, so -o together with --output counts as two.
 */
#include "CommandLine.h"

#include "translations/Language.h"

namespace {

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
        // names().last() makes the message use the final alias: a doubled -o is reported as
        // --output.
        if (Occurrences(parser, *option) > 1)
            return UsageError{qtext::translate("ptalvik", "--%1 given more than once")
                                  .arg(option->names().last())};
    }
    return std::nullopt;
}

QString Quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

#include "CommandLine.h"

int Occurrences(const QCommandLineParser& parser, const QCommandLineOption& option) {
    int count = 0;
    for (const QString& name : parser.optionNames())
        count += option.names().contains(name) ? 1 : 0;
    return count;
}

QString Quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

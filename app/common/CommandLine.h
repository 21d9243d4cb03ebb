#pragma once
// What the command-line programs share in reading their arguments.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

struct HelpRequest {};
struct VersionRequest {};

struct UsageError {
    QString Message; // one line
};

// How many times `option` was given: a second one would silently win over
// the first.
int Occurrences(const QCommandLineParser& parser, const QCommandLineOption& option);

// `text` in single quotes, for a message.
QString Quoted(const QString& text);

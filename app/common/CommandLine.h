#pragma once
// What the command-line programs share in reading their arguments.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <QStringList>

#include <initializer_list>
#include <optional>
#include <variant>

struct HelpRequest {};
struct VersionRequest {};

struct UsageError {
    QString Message; // one line
};

// The first of `options` given more than once, as a usage error: a second
// one would silently win over the first. Empty when none was.
std::optional<UsageError> RepeatedOption(const QCommandLineParser& parser,
                                         std::initializer_list<const QCommandLineOption*> options);

// What `parser` says of the arguments it could not parse, in the language
// chosen: Qt's own words, which it says in English before an application
// (and its translator) exists.
QString ParseError(const QCommandLineParser& parser);

// The arguments for a program's parser, its own name first, once
// --language is taken out and obeyed; or what is wrong with the language.
std::variant<QStringList, QString> ArgumentsInLanguage(int argc, char* argv[]);

// `text` in single quotes, for a message.
QString Quoted(const QString& text);

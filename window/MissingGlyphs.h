#pragma once
// The window's texts are Japanese. Where no installed face can show them the
// program still runs, with boxes for the characters, and says once, on
// stderr, which texts are affected and which package brings a face for them.
#include <QList>
#include <QPair>
#include <QString>

// Texts, by what the user calls them, that the face would not show whole.
QStringList TextsNotShown(const QString& face, const QList<QPair<QString, QString>>& texts);

// Writes the one line about the window's texts when `face` cannot show them.
void WarnOfTextsNotShown(const QString& face);

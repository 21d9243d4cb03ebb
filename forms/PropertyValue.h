#pragma once
// A property value as a window definition writes it: a number, a string, an
// identifier (True, clBtnFace, a handler's name) or a set of identifiers.
#include "raster/Color.h"
#include "raster/String.h"

#include <QStringList>

#include <stdexcept>

// Thrown when a value does not suit the property it is given to.
class EPropertyValue : public std::runtime_error {
  public:
    explicit EPropertyValue(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct TPropertyValue {
    enum class Kind { Integer, Text, Identifier, Set };

    Kind kind = Kind::Integer;
    qint64 integer = 0;
    QString text;      // the string, or the identifier
    QStringList items; // the set's members

    int AsInteger() const;
    String AsString() const;
    QString AsIdentifier() const;
    bool AsBoolean() const;
    TColor AsColor() const;
    QStringList AsSet() const;
};

// A caption as the definition gives it, in the language chosen at start-up:
// looked up in context "WindowDefinition", where the window's own sources
// list it for Qt Linguist (which does not read definitions).
String DefinitionCaption(const String& caption);

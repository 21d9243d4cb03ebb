/*
 * Turns a parsed value into the type a property setter wants. Each accessor checks the kind first
 * and throws EPropertyValue on a mismatch, so a setter needs no checks of its own for that; text
 * and numbers are not converted into each other.
 */
#include "PropertyValue.h"

#include "translations/Translate.h"

#include <QHash>

#include <limits>

int TPropertyValue::AsInteger() const {
    if (kind != Kind::Integer)
        throw EPropertyValue(QStringLiteral("a number is expected"));
    // The parser stores 64 bits, so 3000000000 arrives here intact and is refused rather than cut
    // down to an int.
    if (integer < std::numeric_limits<int>::min() || integer > std::numeric_limits<int>::max())
        throw EPropertyValue(QStringLiteral("%1 is out of range").arg(integer));
    return static_cast<int>(integer);
}

String TPropertyValue::AsString() const {
    if (kind != Kind::Text)
        throw EPropertyValue(QStringLiteral("a string is expected"));
    return text;
}

QString TPropertyValue::AsIdentifier() const {
    if (kind != Kind::Identifier)
        throw EPropertyValue(QStringLiteral("a name is expected"));
    return text;
}

bool TPropertyValue::AsBoolean() const {
    const QString name = AsIdentifier();
    if (name.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (name.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    throw EPropertyValue(QStringLiteral("True or False is expected, not %1").arg(name));
}

TColor TPropertyValue::AsColor() const {
    if (kind == Kind::Integer) {
        // A numeric color has to fit in three bytes: 0 to 16777215.
        if (integer < 0 || integer > 0xFFFFFF)
            throw EPropertyValue(QStringLiteral("%1 is not a color").arg(integer));
        return static_cast<TColor>(integer);
    }
    // Built on the first call that gets this far. Unlike True and False, the names are matched
    // with case: clblack is unknown.
    static const QHash<QString, TColor> named = {
        {QStringLiteral("clBlack"), clBlack},
        {QStringLiteral("clWhite"), clWhite},
        {QStringLiteral("clBtnFace"), clBtnFace},
        {QStringLiteral("clWindowText"), clWindowText},
    };
    const QString name = AsIdentifier();
    if (auto it = named.constFind(name); it != named.constEnd())
        return *it;
    throw EPropertyValue(QStringLiteral("unknown color %1").arg(name));
}

QStringList TPropertyValue::AsSet() const {
    if (kind != Kind::Set)
        throw EPropertyValue(QStringLiteral("a set is expected"));
    return items;
}

String DefinitionCaption(const String& caption) {
    // Kept in a local because the pointer from c_str() must stay valid during the lookup.
    const std::string source = caption.toStdString();
    return QString::fromStdString(text::translate("WindowDefinition", source.c_str()));
}

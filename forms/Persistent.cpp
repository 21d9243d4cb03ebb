/*
 * Fills an object's table of named setters, which the definition reader later calls one property
 * at a time. Each setter converts its value through the TPropertyValue accessors first, so a value
 * of the wrong kind throws EPropertyValue before the widget or font changes. The setters keep
 * references to that widget or font, which must therefore live as long as they can be called.
 */
#include "Persistent.h"

#include <QWidget>

void TPersistent::RegisterBoundsProperties(QWidget& widget) {
    // move and resize take two numbers at once, so each setter passes the widget's present value
    // for the other one.
    RegisterProperty(QStringLiteral("Left"), [&widget](const TPropertyValue& v) {
        widget.move(v.AsInteger(), widget.y());
    });
    RegisterProperty(QStringLiteral("Top"), [&widget](const TPropertyValue& v) {
        widget.move(widget.x(), v.AsInteger());
    });
    RegisterProperty(QStringLiteral("Width"), [&widget](const TPropertyValue& v) {
        widget.resize(v.AsInteger(), widget.height());
    });
    RegisterProperty(QStringLiteral("Height"), [&widget](const TPropertyValue& v) {
        widget.resize(widget.width(), v.AsInteger());
    });
}

void TPersistent::RegisterFontProperties(TFont& font, std::function<void()> changed) {
    // Every face is Unicode here, so the character set only has to be a valid one.
    RegisterProperty(QStringLiteral("Font.Charset"), [](const TPropertyValue& value) {
        if (value.kind == TPropertyValue::Kind::Integer
                ? value.AsInteger() > 255
                : !value.AsIdentifier().endsWith(QLatin1String("_CHARSET")))
            throw EPropertyValue(QStringLiteral("not a character set"));
    });
    RegisterProperty(QStringLiteral("Font.Color"), [&font, changed](const TPropertyValue& value) {
        font.Color = value.AsColor();
        changed();
    });
    RegisterProperty(QStringLiteral("Font.Height"), [&font, changed](const TPropertyValue& value) {
        font.Height = value.AsInteger();
        changed();
    });
    RegisterProperty(QStringLiteral("Font.Name"), [&font, changed](const TPropertyValue& value) {
        font.Name = value.AsString();
        changed();
    });
    RegisterProperty(QStringLiteral("Font.Style"), [](const TPropertyValue& value) {
        // `[]` passes; a set with one member or more throws.
        if (!value.AsSet().isEmpty())
            throw EPropertyValue(QStringLiteral("only plain fonts are drawn"));
    });
}

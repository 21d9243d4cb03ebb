/*
 * A caption that sizes itself to its text. It either follows the form's font or has its own, as
 * parentFont_ says; changes of font and caption both end in AdjustBounds, which waits while the
 * definition is being read.
 */
#include "Label.h"

#include "Form.h"
#include "MulDiv.h"
#include "raster/Color.h"
#include "raster/FontFace.h"

#include <QFontMetrics>

TLabel::TLabel(TForm& owner) : QLabel(&owner), TControl(*this, owner) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RegisterProperty(QStringLiteral("ParentFont"), [this](const TPropertyValue& v) {
        parentFont_ = v.AsBoolean();
        FontChanged();
    });
    RegisterFontProperties(font_, [this] {
        // Setting any font property ends the use of the form's font, so a ParentFont of true
        // counts only if read afterwards.
        parentFont_ = false;
        FontChanged();
    });
}

void TLabel::SetCaption(const String& value) {
    setText(value);
    AdjustBounds();
}

void TLabel::ScaleBy(int m, int d) {
    TControl::ScaleBy(m, d);
    // A label on the form's font inherits a height Loaded has already settled; only its own font
    // is scaled here.
    if (!parentFont_) {
        font_.Height = MulDiv(font_.Height, m, d);
        FontChanged();
    }
}

void TLabel::Loaded(Badge<TFormReader> badge) {
    TControl::Loaded(badge);
    FontChanged();
}

void TLabel::FontChanged() {
    // Each font property read would otherwise load and measure a font of
    // its own, the face not named yet.
    if (Reading())
        return;
    if (parentFont_) {
        // Default-constructed values resolve nothing, so the form's apply again.
        setFont(QFont());
        setPalette(QPalette());
    } else {
        setFont(MakeFont(font_.Name, font_.Height));
        QPalette colors = palette();
        colors.setColor(QPalette::WindowText, ToQColor(font_.Color));
        setPalette(colors);
    }
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (Reading())
        return;
    const QFontMetrics metrics(font());
    // Resizes to one line of text at the same position; an empty caption gives width 0.
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

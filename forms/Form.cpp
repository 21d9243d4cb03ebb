#include "Form.h"

#include "BackingStorePresenter.h"
#include "Control.h"
#include "Exceptions.h"
#include "MulDiv.h"
#include "raster/FontFace.h"

#include <QScreen>

TForm::TForm() : canvas_(clBtnFace), presenter_(std::make_unique<BackingStorePresenter>(*this)) {
    setFocusPolicy(Qt::NoFocus);
    // The canvas covers the whole client area: nothing to paint under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.OnFlushDue = [this] { DeferFlush(); };
    canvas_.NewPixels = [this](QSize size) { return presenter_->NewPixels(size); };

    RegisterBoundsProperties(*this);
    RegisterProperty(QStringLiteral("Caption"), [this](const TPropertyValue& v) {
        setWindowTitle(DefinitionCaption(v.AsString()));
    });
    RegisterProperty(QStringLiteral("Color"), [this](const TPropertyValue& v) {
        // The ground new client area takes.
        const TColor color = v.AsColor();
        canvas_.SetGround(color);
        canvas_.Brush.Color = color;
    });
    RegisterFontProperties(font_, [this] { FontChanged(); });
    // There is no create handler whose order it could change.
    RegisterProperty(QStringLiteral("OldCreateOrder"),
                     [](const TPropertyValue& v) { v.AsBoolean(); });
    RegisterProperty(QStringLiteral("PixelsPerInch"), [this](const TPropertyValue& v) {
        pixelsPerInch_ = v.AsInteger();
        if (pixelsPerInch_ <= 0)
            throw EPropertyValue(QStringLiteral("must be positive"));
    });
    RegisterProperty(QStringLiteral("TextHeight"),
                     [this](const TPropertyValue& v) { textHeight_ = v.AsInteger(); });
    RegisterProperty(QStringLiteral("OnActivate"), [this](const TPropertyValue& v) {
        OnActivate = FindHandler<TNotifyEvent>(v.AsIdentifier());
    });
    RegisterProperty(QStringLiteral("OnKeyPress"), [this](const TPropertyValue& v) {
        OnKeyPress = FindHandler<TKeyPressEvent>(v.AsIdentifier());
    });
    RegisterProperty(QStringLiteral("OnKeyDown"), [this](const TPropertyValue& v) {
        OnKeyDown = FindHandler<TKeyEvent>(v.AsIdentifier());
    });
}

TForm::~TForm() = default;

void TForm::Loaded(Badge<TFormReader> badge) {
    TPersistent::Loaded(badge);
    const int screenPixelsPerInch = qRound(screen()->logicalDotsPerInchY());
    const bool designResolution = screenPixelsPerInch == pixelsPerInch_;
    // A Height of -12 designed at 96 becomes -18 on a 144 screen.
    if (!designResolution)
        font_.Height = MulDiv(font_.Height, screenPixelsPerInch, pixelsPerInch_);
    FontChanged();
    const int measured = canvas_.TextHeight(QStringLiteral("0"));
    // Without a TextHeight in the definition textHeight_ stays 0, which would be the divisor
    // below.
    if (textHeight_ <= 0 || measured == textHeight_)
        return;
    // Controls scale by measured text, not by resolution: with TextHeight 13 and 16 measured, a
    // Left of 26 becomes 32.
    for (TControl* control : controls_)
        control->ScaleBy(measured, textHeight_);
    if (!designResolution)
        ScaleWindow(measured, textHeight_);
}

void TForm::FontChanged() {
    // Each font property read would otherwise make a font of its own, the
    // face not named yet.
    if (Reading())
        return;
    // Child widgets without a font of their own inherit this one; the canvas needs its own copy.
    setFont(MakeFont(font_.Name, font_.Height));
    canvas_.Font = font_;
}

#include "Form.h"

#include "Button.h"
#include "Exceptions.h"
#include "FontFace.h"
#include "FormReader.h"
#include "MulDiv.h"
#include "WindowManager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

TForm::TForm() : canvas_(clBtnFace) {
    setFocusPolicy(Qt::NoFocus);
    canvas_.OnChange = [this](const QRegion& region) { update(region); };

    RegisterProperty(QStringLiteral("Left"),
                     [this](const TPropertyValue& v) { move(v.AsInteger(), y()); });
    RegisterProperty(QStringLiteral("Top"),
                     [this](const TPropertyValue& v) { move(x(), v.AsInteger()); });
    RegisterProperty(QStringLiteral("Width"),
                     [this](const TPropertyValue& v) { resize(v.AsInteger(), height()); });
    RegisterProperty(QStringLiteral("Height"),
                     [this](const TPropertyValue& v) { resize(width(), v.AsInteger()); });
    RegisterProperty(QStringLiteral("Caption"),
                     [this](const TPropertyValue& v) { setWindowTitle(v.AsString()); });
    RegisterProperty(QStringLiteral("Color"), [this](const TPropertyValue& v) {
        // The ground new client area takes; the canvas is still empty here.
        const TColor color = v.AsColor();
        TCanvas fresh(color);
        fresh.Pen = canvas_.Pen;
        fresh.Font = canvas_.Font;
        fresh.Brush.Color = color;
        fresh.OnChange = canvas_.OnChange;
        canvas_ = std::move(fresh);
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
        OnActivate = Handler<TNotifyEvent>(v.AsIdentifier());
    });
    RegisterProperty(QStringLiteral("OnKeyPress"), [this](const TPropertyValue& v) {
        OnKeyPress = Handler<TKeyPressEvent>(v.AsIdentifier());
    });
}

void TForm::ReadDefinition() {
    const QString name = QString::fromLatin1(metaObject()->className()).toUpper();
    QFile resource(QStringLiteral(":/") + name);
    if (!resource.open(QIODevice::ReadOnly))
        throw std::runtime_error("The window definition " + name.toStdString() + " is missing");
    ReadForm(*this, name, QString::fromUtf8(resource.readAll()));
}

void TForm::Loaded() {
    const int screenPixelsPerInch = qRound(screen()->logicalDotsPerInchY());
    if (screenPixelsPerInch != pixelsPerInch_) {
        font_.Height = MulDiv(font_.Height, screenPixelsPerInch, pixelsPerInch_);
        FontChanged();
    }
    const int measured = canvas_.TextHeight(QStringLiteral("0"));
    if (textHeight_ > 0 && measured != textHeight_) {
        for (TControl* control : controls_)
            control->ScaleBy(measured, textHeight_);
    }
}

void TForm::FontChanged() {
    setFont(MakeFont(font_.Name, font_.Height));
    canvas_.Font = font_;
}

void TForm::Show() {
    show();
    raise();
    // Without a window manager this gives the window the keyboard itself.
    activateWindow();
}

void TForm::SetWindowState(TWindowState state) {
    if (state == wsMaximized)
        Maximize();
    else
        setWindowState(Qt::WindowNoState);
}

void TForm::Maximize() {
    if (isMaximized())
        return;
    const QSize before = size();
    setWindowState(windowState() | Qt::WindowMaximized);
    if (!HasWindowManager()) {
        // Nobody else would: fill the screen's available area.
        setGeometry(screen()->availableGeometry());
        return;
    }
    // The window manager answers with a new size; wait for it, not forever.
    // Input waits too, so no handler runs inside this one.
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(2000);
    while (size() == before && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
}

void TForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& rect : event->region())
        painter.drawImage(rect.topLeft(), canvas_.Image(), rect);
}

void TForm::resizeEvent(QResizeEvent* event) {
    canvas_.Resize(event->size());
    QWidget::resizeEvent(event);
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // Keys a focused control leaves unused come up here too; the form's
    // handler sees only keys typed while the form itself has the focus.
    event->accept();
    if (!hasFocus() || !OnKeyPress)
        return;
    for (const QChar typed : event->text()) {
        if (typed.unicode() >= 0x80)
            continue; // not a one-byte character
        char key = static_cast<char>(typed.unicode());
        CallHandler([this, &key] { OnKeyPress(this, key); });
    }
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
        activated_ = true;
        if (OnActivate)
            CallHandler([this] { OnActivate(this); });
    }
}

void TForm::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Back from another window with no control focused: the first tab stop.
    if (event->reason() == Qt::ActiveWindowFocusReason)
        focusNextPrevChild(true);
}

bool TForm::focusNextPrevChild(bool next) {
    const std::vector<TControl*> stops = TabStops(true);
    if (stops.empty())
        return true;
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    const auto current = std::find_if(stops.begin(), stops.end(), [this](TControl* control) {
        return &control->Widget() == focusWidget();
    });
    std::ptrdiff_t index = next ? 0 : count - 1;
    if (current != stops.end())
        index = ((current - stops.begin()) + (next ? 1 : -1) + count) % count;
    stops[index]->Widget().setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

std::vector<TControl*> TForm::TabStops(bool onlyAvailable) const {
    std::vector<TControl*> stops;
    for (TControl* control : controls_) {
        if (control->TabOrder() >= 0 &&
            (!onlyAvailable || (control->Visible() && control->Enabled())))
            stops.push_back(control);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    return stops;
}

void TForm::DefocusControl(QWidget& control) {
    // Done before Qt hides or disables the control, which would move the
    // focus on to the next one instead.
    if (focusWidget() == &control || control.isAncestorOf(focusWidget()))
        setFocus(Qt::OtherFocusReason);
}

void TForm::TabOrderChanged() {
    // Qt's own chain decides the focus when the window is first activated.
    const std::vector<TControl*> chain = TabStops(false);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(&chain[i - 1]->Widget(), &chain[i]->Widget());
}

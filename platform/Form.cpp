#include "Form.h"

#include "Button.h"
#include "Exceptions.h"
#include "FontFace.h"
#include "FormReader.h"
#include "MulDiv.h"
#include "WindowManager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace {

// Asks a form to write its canvas's deferred drawing, once per pass of the
// event loop however many key presses that pass delivers.
const QEvent::Type kFlushCanvas = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

TForm::TForm() : canvas_(clBtnFace) {
    setFocusPolicy(Qt::NoFocus);
    // The canvas covers the whole client area: nothing to paint under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.OnChange = [this](const QRegion& region) { update(region); };
    canvas_.OnDeferred = [this] {
        if (!flushPosted_) {
            flushPosted_ = true;
            QCoreApplication::postEvent(this, new QEvent(kFlushCanvas), Qt::LowEventPriority);
        }
    };

    RegisterBoundsProperties(*this);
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
        fresh.OnDeferred = canvas_.OnDeferred;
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

void TForm::EndReading() {
    reading_ = false;
    FontChanged();
}

void TForm::Loaded() {
    const int screenPixelsPerInch = qRound(screen()->logicalDotsPerInchY());
    if (screenPixelsPerInch != pixelsPerInch_) {
        font_.Height = MulDiv(font_.Height, screenPixelsPerInch, pixelsPerInch_);
        FontChanged();
    }
    const int measured = canvas_.TextHeight(QStringLiteral("0"));
    if (textHeight_ <= 0 || measured == textHeight_)
        return;
    for (TControl* control : controls_)
        control->ScaleBy(measured, textHeight_);
    // At the design resolution the window keeps its designed size; on any
    // other it grows or shrinks with its controls, which would otherwise
    // lie outside it.
    if (screenPixelsPerInch != pixelsPerInch_)
        resize(MulDiv(width(), measured, textHeight_), MulDiv(height(), measured, textHeight_));
}

void TForm::FontChanged() {
    // Each font property read would otherwise make a font of its own, the
    // face not named yet.
    if (reading_)
        return;
    setFont(MakeFont(font_.Name, font_.Height));
    canvas_.Font = font_;
}

void TForm::Show() {
    show();
    // Presses reach the window before any control: see eventFilter.
    windowHandle()->installEventFilter(this);
    if (!HasWindowManager()) {
        // Nobody else gives the window the keyboard.
        raise();
        activateWindow();
    }
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    // A click into a window that is not active activates it before the click
    // acts, as on any desktop. Without a window manager the system learns of
    // it only from us, and its answer (or the news that the window had lost
    // the keyboard) can come after the release, when the click has moved the
    // focus: such news is the click's echo, not a return to the window.
    if (event->type() == QEvent::MouseButtonPress) {
        if (!isActiveWindow())
            QApplication::setActiveWindow(this);
        if (!HasWindowManager())
            activateWindow();
        lastPress_.start();
    }
    return QWidget::eventFilter(watched, event);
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

bool TForm::event(QEvent* event) {
    if (event->type() == kFlushCanvas) {
        flushPosted_ = false;
        canvas_.Flush();
        return true;
    }
    return QWidget::event(event);
}

void TForm::Update() {
    canvas_.Flush();
    // What awaits painting is posted to the window as one request: deliver
    // it now. Painting the whole window instead would cost a full-screen
    // copy when little or nothing awaits.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void TForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (canvas_.Plain()) { // the window as it opens: nothing drawn yet
        const QColor ground = ToQColor(canvas_.Ground());
        for (const QRect& rect : event->region())
            painter.fillRect(rect, ground);
        return;
    }
    const QImage& image = canvas_.Image();
    // The window's surface is usually an image of the same pixel layout as
    // the canvas, under the window at its origin: then the changed pixels
    // are copied straight across, a rectangle costing no more than its rows.
    QPaintEngine* engine = painter.paintEngine();
    auto* surface = engine ? dynamic_cast<QImage*>(engine->paintDevice()) : nullptr;
    if (surface && painter.deviceTransform().isIdentity() && surface->depth() == 32 &&
        surface->devicePixelRatio() == 1 &&
        (surface->format() == QImage::Format_RGB32 ||
         surface->format() == QImage::Format_ARGB32_Premultiplied ||
         surface->format() == QImage::Format_ARGB32)) {
        // Our own pixels are opaque: each is the same 32 bits in any of these.
        auto* bits = const_cast<uchar*>(surface->constBits());
        const qsizetype stride = surface->bytesPerLine();
        const QRect bounds = surface->rect() & image.rect();
        for (const QRect& r : event->region()) {
            const QRect rect = r & bounds;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                std::memcpy(bits + y * stride + rect.left() * 4,
                            image.constScanLine(y) + rect.left() * 4,
                            std::size_t(rect.width()) * 4);
        }
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : event->region())
        painter.drawImage(rect.topLeft(), image, rect);
}

void TForm::resizeEvent(QResizeEvent* event) {
    // The window's own surface is Qt's to size: it repaints the whole window
    // after a resize only when it sees the change itself.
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
    // A press into the window has done that already, before it acted.
    constexpr qint64 kClickEchoMs = 1000;
    const bool clickEcho = lastPress_.isValid() && lastPress_.elapsed() < kClickEchoMs;
    if (event->reason() == Qt::ActiveWindowFocusReason && !clickEcho)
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

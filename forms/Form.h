#pragma once
// A top-level window built from a window definition named after its class.
// Its client area shows a retained canvas under its controls, so a repaint
// shows what the handlers last drew. The form's work is spread by concern:
//   Form.cpp             the window, its properties, the reader's target
//   FormPaint.cpp        the paint path: canvas to presenter, once per pass
//   FormFocus.cpp        focus rules: tab order, activation, keys typed
//   FormWindowState.cpp  showing, maximizing, sizing to the screen's ppi
#include "Badge.h"
#include "Forward.h"
#include "Object.h"
#include "Persistent.h"
#include "Presenter.h"
#include "raster/Canvas.h"

#include <QElapsedTimer>
#include <QHash>
#include <QWidget>

#include <memory>
#include <variant>
#include <vector>

enum TWindowState { wsNormal, wsMaximized };

class TForm : public QWidget, public TPersistent {
    Q_OBJECT
  public:
    TForm();
    ~TForm() override;

  private:
    TCanvas canvas_;

  public:
    TCanvas* const Canvas = &canvas_;
    TNotifyEvent OnActivate;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;

    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    // Returns with the client size in force.
    void SetWindowState(TWindowState state);
    // Paints whatever awaits painting before it returns.
    void Update();
    // As Update, and returns once the window system has drawn it, as far as
    // it tells: a round trip to it, for where a timed exposure starts or ends.
    void UpdateDrawn();
    // Paints the controls' changes now, ahead of the canvas's next frame:
    // a presenter of its own puts a frame before Qt's next pass paints the
    // controls in it. What the canvas has drawn so far goes with them.
    void PaintControls();
    void Close() { close(); }
    // Shows the window at its place and takes the keyboard.
    void Show();

    // For the definition reader.
    bool HasField(Badge<TFormReader>, const QString& name) const { return fields_.contains(name); }
    QStringList FieldNames(Badge<TFormReader>) const { return fields_.keys(); }
    // False when the field holds another class.
    bool BindField(Badge<TFormReader>, const QString& name, TControl* control) const {
        return fields_[name](control);
    }
    // The design-resolution scaling, once every property is read.
    void Loaded(Badge<TFormReader> badge) override;

    // For the controls.
    void InsertControl(Badge<TControl>, TControl& control) { controls_.push_back(&control); }
    // Throws EPropertyValue when there is no such handler or it takes other arguments.
    template <class Event> Event Handler(Badge<TControl>, const QString& name) const {
        return FindHandler<Event>(name);
    }
    void SetControlVisible(Badge<TControl>, QWidget& control, bool visible);
    void SetControlEnabled(Badge<TControl>, QWidget& control, bool enabled);
    void TabOrderChanged(Badge<TControl>);

  protected:
    template <class T> void RegisterField(const QString& name, T*& field) {
        fields_.insert(name, [&field](TControl* control) {
            field = dynamic_cast<T*>(control);
            return field != nullptr;
        });
    }
    template <class F> void RegisterHandler(const QString& name, void (F::*method)(TObject*)) {
        handlers_.insert(name, TNotifyEvent([this, method](TObject* sender) {
                             (static_cast<F*>(this)->*method)(sender);
                         }));
    }
    template <class F>
    void RegisterHandler(const QString& name, void (F::*method)(TObject*, char&)) {
        handlers_.insert(name, TKeyPressEvent([this, method](TObject* sender, char& key) {
                             (static_cast<F*>(this)->*method)(sender, key);
                         }));
    }

    template <class F>
    void RegisterHandler(const QString& name, void (F::*method)(TObject*, WORD&, TShiftState)) {
        handlers_.insert(name,
                         TKeyEvent([this, method](TObject* sender, WORD& key, TShiftState shift) {
                             (static_cast<F*>(this)->*method)(sender, key, shift);
                         }));
    }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    template <class Event> Event FindHandler(const QString& name) const;
    void FontChanged();
    // FormWindowState.cpp
    // Whether a window manager answers the window's requests.
    bool WindowManaged() const;
    void Maximize();
    // The window's size times m / d, as its controls were scaled.
    void ScaleWindow(int m, int d);
    // FormFocus.cpp
    void TakeKeyboard();
    // Gives the focus to the form if it is in `control`.
    void Defocus(QWidget& control);
    // Controls in tab order; only the visible, enabled ones if `onlyAvailable`.
    std::vector<TControl*> TabStops(bool onlyAvailable) const;
    // FormPaint.cpp
    void DeferFlush();
    // Shows a change of the canvas through the presenter.
    void Present(const QRegion& changed);
    // Picks the presenter for the native window, once it exists: after the
    // first frame, or sooner if the canvas's pixels are wanted first.
    void UsePresenter();

    std::vector<TControl*> controls_;
    QHash<QString, std::function<bool(TControl*)>> fields_;
    QHash<QString, std::variant<TNotifyEvent, TKeyPressEvent, TKeyEvent>> handlers_;
    TFont font_;
    int pixelsPerInch_ = 96;
    int textHeight_ = 0;
    QElapsedTimer lastPress_; // the last mouse press into the window
    // The last key released and the server's time then: a press of that key
    // at about that time is the keyboard's repeat.
    int releasedKey_ = 0;
    unsigned long releasedAt_ = 0;
    bool activated_ = false;
    bool flushPosted_ = false;
    std::unique_ptr<Presenter> presenter_; // after canvas_: its pixels outlive it
    WId presentedWindow_ = 0;              // the native window presenter_ was picked for
};

template <class Event> Event TForm::FindHandler(const QString& name) const {
    const auto found = handlers_.constFind(name);
    if (found == handlers_.constEnd())
        throw EPropertyValue(QStringLiteral("no handler %1").arg(name));
    if (!std::holds_alternative<Event>(*found))
        throw EPropertyValue(QStringLiteral("%1 takes other arguments").arg(name));
    return std::get<Event>(*found);
}

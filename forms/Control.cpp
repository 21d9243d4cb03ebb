/*
 * Gives buttons and labels one interface over their Qt widget, with no copy of the state: getters
 * read the widget, and position setters write straight to it. Hiding, disabling, handler lookup
 * and tab order go through the owning form, which has focus rules to keep.
 */
#include "Control.h"

#include "Form.h"
#include "MulDiv.h"
#include "PropertyValue.h"

TControl::TControl(QWidget& widget, TForm& owner) : widget_(widget), owner_(owner) {
    // Insertion order counts: TabStops sorts stably, so controls of equal TabOrder are walked as
    // created.
    owner.InsertControl(Badge<TControl>(), *this);
    RegisterBoundsProperties(widget);
    // SetCaption is pure virtual while this constructor runs; called later from the lambda, it
    // reaches the derived class's.
    RegisterProperty(QStringLiteral("Caption"), [this](const TPropertyValue& v) {
        SetCaption(DefinitionCaption(v.AsString()));
    });
    RegisterProperty(QStringLiteral("Visible"),
                     [this](const TPropertyValue& v) { SetVisible(v.AsBoolean()); });
    RegisterProperty(QStringLiteral("Enabled"),
                     [this](const TPropertyValue& v) { SetEnabled(v.AsBoolean()); });
}

int TControl::Left() const {
    return widget_.x();
}
void TControl::SetLeft(int value) {
    widget_.move(value, widget_.y());
}
int TControl::Top() const {
    return widget_.y();
}
void TControl::SetTop(int value) {
    widget_.move(widget_.x(), value);
}
int TControl::Width() const {
    return widget_.width();
}
void TControl::SetWidth(int value) {
    widget_.resize(value, widget_.height());
}
int TControl::Height() const {
    return widget_.height();
}
void TControl::SetHeight(int value) {
    widget_.resize(widget_.width(), value);
}

bool TControl::Visible() const {
    // Reads the widget's own flag: isVisible() would be false for a control whose form is not
    // shown yet.
    return !widget_.isHidden();
}

void TControl::SetVisible(bool value) {
    owner_.SetControlVisible(Badge<TControl>(), widget_, value);
}

bool TControl::Enabled() const {
    return widget_.isEnabled();
}

void TControl::SetEnabled(bool value) {
    owner_.SetControlEnabled(Badge<TControl>(), widget_, value);
}

void TControl::ScaleBy(int m, int d) {
    widget_.setGeometry(MulDiv(Left(), m, d), MulDiv(Top(), m, d), MulDiv(Width(), m, d),
                        MulDiv(Height(), m, d));
}

TNotifyEvent TControl::OwnerHandler(const QString& name) const {
    return owner_.Handler<TNotifyEvent>(Badge<TControl>(), name);
}

void TControl::TabOrderChanged() {
    owner_.TabOrderChanged(Badge<TControl>());
}

/*
 * Joins a Qt push button to the form's control model: clicks and a plain Enter both end in
 * OnClick, run through CallHandler.
 */
#include "Button.h"

#include "Exceptions.h"
#include "Form.h"

#include <QKeyEvent>

TButton::TButton(TForm& owner) : QPushButton(&owner), TControl(*this, owner) {
    // OnClick is tested at each click, so a handler set or cleared later counts at once.
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            CallHandler([this] { OnClick(this); });
    });
    RegisterProperty(QStringLiteral("TabOrder"),
                     [this](const TPropertyValue& v) { SetTabOrder(v.AsInteger()); });
    RegisterProperty(QStringLiteral("OnClick"),
                     [this](const TPropertyValue& v) { OnClick = OwnerHandler(v.AsIdentifier()); });
}

void TButton::SetTabOrder(int value) {
    tabOrder_ = value;
    TabOrderChanged();
}

void TButton::keyPressEvent(QKeyEvent* event) {
    // A plain Qt button leaves Enter to a dialog's default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // Emits clicked, so Enter takes the mouse's path; a disabled button ignores it.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

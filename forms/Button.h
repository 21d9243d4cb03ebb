#pragma once
// A push button. Space and Enter press it while it has the focus, as a click does.
#include "Control.h"

#include <QPushButton>

class TButton : public QPushButton, public TControl {
    Q_OBJECT
  public:
    explicit TButton(TForm& owner);

    TNotifyEvent OnClick;

    String Caption() const override { return text(); }
    void SetCaption(const String& value) override { setText(value); }
    int TabOrder() const override { return tabOrder_; }
    void SetTabOrder(int value);
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int tabOrder_ = 0;
};

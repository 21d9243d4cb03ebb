#pragma once
// What the buttons and the label share: a place on the form, visibility,
// availability and a caption, set at once by the form's handlers.
#include "Object.h"
#include "Persistent.h"

class QWidget;

class TControl : public TPersistent {
  public:
    TControl(QWidget& widget, TForm& owner);

    int Left() const;
    void SetLeft(int value);
    int Top() const;
    void SetTop(int value);
    int Width() const;
    void SetWidth(int value);
    int Height() const;
    void SetHeight(int value);
    bool Visible() const;
    void SetVisible(bool value);
    bool Enabled() const;
    void SetEnabled(bool value);
    virtual String Caption() const = 0;
    virtual void SetCaption(const String& value) = 0;
    // Place in the Tab key's order; -1 for controls that never take the focus.
    virtual int TabOrder() const { return -1; }

    // Position and size times m / d, for a form font that measures other than designed.
    virtual void ScaleBy(int m, int d);

    TForm& Owner() const { return owner_; }
    QWidget& Widget() const { return widget_; }

  protected:
    // The owner's handler of that name, for an event property.
    TNotifyEvent OwnerHandler(const QString& name) const;
    // Tells the owner that TabOrder changed.
    void TabOrderChanged();

  private:
    QWidget& widget_;
    TForm& owner_;
};

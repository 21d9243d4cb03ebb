#pragma once
// A line of text that sizes itself to its caption, in its own font unless
// it takes the form's.
#include "Control.h"

#include <QLabel>

class TLabel : public QLabel, public TControl {
    Q_OBJECT
  public:
    explicit TLabel(TForm& owner);

    String Caption() const override { return text(); }
    void SetCaption(const String& value) override;
    void ScaleBy(int m, int d) override;
    void Loaded(Badge<TFormReader> badge) override;

  private:
    void FontChanged();
    void AdjustBounds();

    TFont font_;
    bool parentFont_ = true;
};

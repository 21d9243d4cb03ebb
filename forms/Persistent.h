#pragma once
// Something a window definition can set up: its properties are registered by
// name with a setter, and the definition reader sets them by name.
#include "Badge.h"
#include "Forward.h"
#include "PropertyValue.h"
#include "raster/PenBrushFont.h"

#include <QHash>

#include <functional>

class QWidget;

class TPersistent {
  public:
    using Setter = std::function<void(const TPropertyValue&)>;

    virtual ~TPersistent() = default;

    bool HasProperty(const QString& name) const { return properties_.contains(name); }
    // Throws EPropertyValue when the value does not suit the property.
    void SetProperty(const QString& name, const TPropertyValue& value) const {
        properties_.value(name)(value);
    }

    // The reading protocol, written down in FormReader.h: between the two,
    // what follows from several properties together waits.
    void BeginReading(Badge<TFormReader>) { reading_ = true; }
    virtual void Loaded(Badge<TFormReader>) { reading_ = false; }

  protected:
    bool Reading() const { return reading_; }
    void RegisterProperty(const QString& name, Setter setter) {
        properties_.insert(name, std::move(setter));
    }
    // Left, Top, Width and Height: the place and size of `widget`.
    void RegisterBoundsProperties(QWidget& widget);
    // Font.Charset, Font.Color, Font.Height, Font.Name and Font.Style of
    // `font`; `changed` runs after each is set.
    void RegisterFontProperties(TFont& font, std::function<void()> changed);

  private:
    QHash<QString, Setter> properties_;
    bool reading_ = false;
};

/*
 * Applies a parsed definition to a form that already exists. The form's own properties come first,
 * then each control is checked, created, bound to its field and given its properties, and at the
 * end all of them are told that reading is over. read_ keeps the objects for that last step, and
 * bound_ the names used, which serves to find both duplicates and fields left without an object.
 */
#include "FormReader.h"

#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"

#include <QFile>
#include <QSet>

#include <vector>

namespace {

using ControlFactory = TControl* (*)(TForm&);

// Returns null for a class not in the table, which CreateControl reports; the names are matched
// with case.
ControlFactory FindClass(const QString& className) {
    static const QHash<QString, ControlFactory> classes = {
        {QStringLiteral("TButton"), [](TForm& owner) -> TControl* { return new TButton(owner); }},
        {QStringLiteral("TLabel"), [](TForm& owner) -> TControl* { return new TLabel(owner); }},
    };
    return classes.value(className);
}

} // namespace

class TFormReader {
  public:
    TFormReader(TForm& form, const QString& source) : form_(form), source_(source) {}

    void Read(const TDefinedObject& root) {
        const QString formClass = QString::fromLatin1(form_.metaObject()->className());
        if (root.ClassName != formClass)
            Fail(root.Line,
                 QStringLiteral("class %1 where %2 is built").arg(root.ClassName, formClass));
        // Set before the controls are read, because CreateControl names the form in its messages
        // by objectName().
        form_.setObjectName(root.Name);
        form_.BeginReading(Badge<TFormReader>());
        SetProperties(form_, root);
        read_.push_back(&form_);
        for (const TDefinedObject& child : root.Children)
            CreateControl(child);
        // Checked before any Loaded call, so no object finishes reading while a field still lacks
        // its control.
        for (const QString& field : form_.FieldNames(Badge<TFormReader>())) {
            if (!bound_.contains(field))
                Fail(root.Line, QStringLiteral("no object for the field %1").arg(field));
        }
        for (TPersistent* object : read_)
            object->Loaded(Badge<TFormReader>());
    }

  private:
    [[noreturn]] void Fail(int line, const QString& detail) const {
        throw EReadError(source_, line, detail);
    }

    void SetProperties(const TPersistent& target, const TDefinedObject& object) const {
        for (const TDefinedProperty& property : object.Properties) {
            // Has to come before SetProperty, which would call an empty setter for an unknown
            // name.
            if (!target.HasProperty(property.Name))
                Fail(property.Line,
                     QStringLiteral("%1 has no property %2").arg(object.ClassName, property.Name));
            try {
                target.SetProperty(property.Name, property.Value);
            } catch (const EPropertyValue& error) {
                // EPropertyValue knows neither line nor property; both are added here. Other
                // exceptions pass through unchanged.
                Fail(property.Line, QStringLiteral("bad value for %1: %2")
                                        .arg(property.Name, QString::fromUtf8(error.what())));
            }
        }
    }

    void CreateControl(const TDefinedObject& object) {
        const ControlFactory create = FindClass(object.ClassName);
        if (!create)
            Fail(object.Line, QStringLiteral("unknown class %1").arg(object.ClassName));
        // Controls do not nest: the line given is that of the first inner object, not of the
        // control around it.
        if (!object.Children.empty())
            Fail(object.Children.front().Line,
                 QStringLiteral("a %1 holds no controls").arg(object.ClassName));
        if (!form_.HasField(Badge<TFormReader>(), object.Name))
            Fail(object.Line,
                 QStringLiteral("%1 has no field %2").arg(form_.objectName(), object.Name));
        if (bound_.contains(object.Name))
            Fail(object.Line, QStringLiteral("%1 is defined twice").arg(object.Name));
        // Created only after the class, nesting, field and duplicate checks have passed; whether
        // the field's type fits can be asked only with the control at hand.
        TControl* control = create(form_);
        if (!form_.BindField(Badge<TFormReader>(), object.Name, control))
            Fail(object.Line,
                 QStringLiteral("field %1 is not a %2").arg(object.Name, object.ClassName));
        bound_.insert(object.Name);
        control->Widget().setObjectName(object.Name);
        control->BeginReading(Badge<TFormReader>());
        SetProperties(*control, object);
        read_.push_back(control);
    }

    TForm& form_;
    QString source_;
    QSet<QString> bound_;
    std::vector<TPersistent*> read_; // the form, then its controls in the order read
};

// The whole text is parsed before Read starts, so a syntax error leaves the form untouched, while
// a wrong class, name or value can show up halfway through.
void ReadForm(TForm& form, const QString& source, const QString& text) {
    TFormReader(form, source).Read(ParseDefinition(source, text));
}

void ReadDefinition(TForm& form) {
    const QString name = QString::fromLatin1(form.metaObject()->className()).toUpper();
    QFile resource(QStringLiteral(":/") + name);
    // No line can be named for a resource that does not open, so this is a plain runtime_error and
    // not an EReadError.
    if (!resource.open(QIODevice::ReadOnly))
        throw std::runtime_error("The window definition " + name.toStdString() + " is missing");
    ReadForm(form, name, QString::fromUtf8(resource.readAll()));
}

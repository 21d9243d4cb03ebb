#pragma once
// Reads the text form of a window definition:
//
//   object Form1: TForm1
//     Caption = 'Form1'
//     Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
//     Font.Style = []
//     OnActivate = FormActivate
//     object GOButton: TButton
//       Left = 56
//     end
//   end
//
// into a tree that keeps each line number, so a later fault can name its line.
#include "forms/PropertyValue.h"

#include <stdexcept>
#include <vector>

// A window definition that cannot be read; the message names the line.
class EReadError : public std::runtime_error {
  public:
    EReadError(const QString& source, int line, const QString& detail);
    int Line() const { return line_; }

  private:
    int line_;
};

struct TDefinedProperty {
    QString Name; // dotted for nested ones: Font.Height
    TPropertyValue Value;
    int Line = 0;
};

struct TDefinedObject {
    QString Name;
    QString ClassName;
    int Line = 0;
    std::vector<TDefinedProperty> Properties;
    std::vector<TDefinedObject> Children;
};

// Throws EReadError naming `source` and the line of the first fault.
TDefinedObject ParseDefinition(const QString& source, const QString& text);

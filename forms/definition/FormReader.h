#pragma once
// Builds a form from the text of its window definition: sets the form's
// properties, creates its controls in the order written, stores each in the
// field of its name and binds the events to handlers by name. Throws
// EReadError naming `source` and the line at fault; the caller then drops
// the form, so a half-built window is never shown.
//
// The reading protocol, for the form and each control alike:
//   1. BeginReading, then its properties one by one, in the order written;
//      while it reads, an object makes nothing that follows from several
//      properties together (a font wants its face, height and color).
//   2. Once every object is read: Loaded, the form first, then the controls
//      in the order read. The form scales its controls to the screen there,
//      before they end reading, so that each makes its font and measures its
//      text once, at the size it keeps.
#include "DefinitionParser.h"
#include "forms/Badge.h"
#include "forms/Forward.h"

void ReadForm(TForm& form, const QString& source, const QString& text);
// Reads the definition resource named after the form's class (TForm1:
// TFORM1) into `form`.
void ReadDefinition(TForm& form);

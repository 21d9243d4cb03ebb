#pragma once
// Builds a form from the text of its window definition: sets the form's
// properties, creates its controls in the order written, stores each in the
// field of its name and binds the events to handlers by name. Throws
// EReadError naming `source` and the line at fault; the caller then drops
// the form, so a half-built window is never shown.
#include "DefinitionParser.h"

class TForm;

void ReadForm(TForm& form, const QString& source, const QString& text);

#pragma once
// Font faces named by a window definition that Linux does not have are
// replaced by an installed face that shows the same characters.
#include <QFont>
#include <QString>

// The installed family to use for `requested`; `requested` itself when it is
// installed or when no substitute is.
QString ResolveFontFace(const QString& requested);

// A QFont of that face whose glyphs all come from the one face (no merging
// from fallback fonts), sized by a window-definition height: positive is the
// cell height (ascent plus descent), negative the character height, in
// device pixels; 0 is the face's default size.
QFont MakeFont(const QString& face, int height);

#pragma once
// Typing at whatever holds the keyboard focus, as a user would.
#include <QString>

// Characters past ASCII arrive as text with no key code, as an input method
// delivers them.
void TypeAtFocus(const QString& characters);

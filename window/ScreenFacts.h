#pragma once
// What a recorded trial keeps of the screen: read from the toolkit here,
// handed to the session as plain values.
#include "session/TrialEvents.h"

class QWidget;

session::ScreenFacts ScreenFactsOf(const QWidget& window);

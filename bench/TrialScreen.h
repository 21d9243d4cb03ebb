#pragma once
// Whether the screen can be showing a trial, as the probes of GO judge it:
// the program's window covers the screen, and its middle row is the
// trial's.
#include "ScreenRows.h"
#include "XProbe.h"

#include <string>

// Why `row` cannot be the middle row of a trial, or an empty string if it
// can: for `circles`, only black and white, with black in both halves (both
// figures); otherwise all white (what the least program draws).
std::string NotATrial(const Pixels& row, bool circles);

// Why the screen cannot be showing the trial yet, or an empty string if it
// can.
std::string NotTheTrial(const Probe& probe, const ScreenRows& screen, bool circles);

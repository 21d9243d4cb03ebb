#pragma once
// The charts of a forced-choice group, built with Qt Charts: the answers'
// proportions per level with the fitted function and the PSE's interval;
// and the levels trial by trial, a staircase's reversals marked (and the
// psi method's estimate).
#include "ChoiceSummary.h"

#include <QChart>

namespace report {

// The proportion of "adjustable larger" per level as a dot whose area is
// the level's number of trials; the fitted function as a line; the PSE as a
// line down from 0.5 with its 95 % interval across.
QChart* BuildFitChart(const ChoiceGroupSummary& group, const ChoiceSummary& summary);

// Each trial's test offset in order, a line per staircase, its reversals as
// open rings; the psi posterior's PSE after each answer, where recorded.
QChart* BuildTrackChart(const ChoiceGroupSummary& group);

// Whether `group` has a track worth drawing: a staircase or the psi method.
bool HasTrack(const ChoiceGroupSummary& group);

} // namespace report

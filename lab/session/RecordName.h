#pragma once
// Where a session set up in the dialog is recorded: one file per participant
// and session in the results folder, named from the answers and the time the
// first of its sessions started, P01_A_2027-01-03_1530.csv.
#include <QDateTime>
#include <QString>

namespace lab {

// The file of `participant` and `session` (empty: none) in `folder`: the one
// already there, the first by name if several are, so that its rows go on;
// otherwise a new name from `now`.
QString RecordFileFor(const QString& folder, const QString& participant, const QString& session,
                      const QDateTime& now);

// The session label proposed after `label`: its last number counted up
// (1 to 2, S09 to S10) or, a single letter, the next (A to B); otherwise
// `label` itself.
QString NextSessionLabel(const QString& label);

} // namespace lab

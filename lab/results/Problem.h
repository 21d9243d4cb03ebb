#pragma once
// Something of a class's files the results window could not show, as its
// problems panel lists it.
#include "report/RecordFile.h"

#include <QString>

#include <vector>

namespace results {

struct Problem {
    QString File; // the path, as the reader was given it
    int Line = 0; // 0: the whole file
    QString Reason;
};

// `error` about the file at `path`, its file and line taken off the reason
// where the message starts with them.
Problem ProblemOf(const QString& path, const report::InputError& error);

// The same for an error about one of `paths`, told by the message's start;
// the path is empty where it names none of them.
Problem ProblemAmong(const std::vector<std::string>& paths, const report::InputError& error);

} // namespace results

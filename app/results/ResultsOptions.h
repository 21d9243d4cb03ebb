#pragma once
// What ptalvik-results is asked to open, read from its command line.
#include "app/common/CommandLine.h"

#include <QStringList>

#include <variant>

struct ResultsRequest {
    QStringList Paths; // folders and record files; none: the folder opened last
};

using ResultsCommand = std::variant<ResultsRequest, HelpRequest, VersionRequest, UsageError>;

// `arguments` as the program received them, its own name first.
ResultsCommand ParseResultsArguments(const QStringList& arguments);

extern const char ResultsUsage[];

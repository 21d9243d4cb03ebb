#pragma once
// What ptalvik-report is asked to do, read from its command line and checked
// before any file is read.
#include "app/common/CommandLine.h"
#include "report/ChoiceSummary.h"
#include "report/ClassPlot.h"

#include <QStringList>

#include <string>

#include <variant>

enum class OutputFormat { Text, Csv, Json };

struct ReportRequest {
    QStringList Inputs; // record files, in the order given
    OutputFormat Format = OutputFormat::Text;
    QString MergedPath; // empty: no merged file
    QString PlotPath;   // empty: no plot
    report::PlotFormat Plot = report::PlotFormat::Png;
    report::ChoiceFitOptions Choice; // for forced-choice records
};

using ReportCommand = std::variant<ReportRequest, HelpRequest, VersionRequest, UsageError>;

// `arguments` as the program received them, its own name first.
ReportCommand ParseReportArguments(const QStringList& arguments);

// --help's text in the chosen language, offering the plot's formats this
// build writes and no other.
std::string ReportHelp();

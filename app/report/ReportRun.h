#pragma once
// ptalvik-report's work once its command line is read: every input read and
// checked first, then the files written, then the figures printed.
#include "ReportOptions.h"

// Returns the exit status: 0, 2 for bad input, 1 for an output that cannot be
// written. On any error nothing is written.
int RunReport(const ReportRequest& request, char* programPath);

#pragma once
// Writes a program's output files so that readers of each path see the old
// file or the whole new one, never a part, and so that one failure leaves
// every path as it was.
#include <QIODevice>
#include <QString>

#include <functional>
#include <vector>

struct PendingFile {
    QString Path;
    // Writes the contents; returns why it failed, or an empty string.
    std::function<QString(QIODevice&)> Write;
};

// Each file through a temporary file beside its path; the temporary files
// replace their paths only once every one is complete. On failure nothing is
// left behind. Returns "cannot write PATH: why", or an empty string.
QString SaveFiles(const std::vector<PendingFile>& files);

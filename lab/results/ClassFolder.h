#pragma once
// The record files of a class as they stand on the disk: every *.csv of the
// folders given and the files named one by one, each read again only when
// its size or modification time changed since it was last read.
#include "ClassResults.h"

#include <QDateTime>
#include <QStringList>

#include <map>

namespace results {

class ClassFolder {
  public:
    // Forgets what was read.
    void SetSources(const QStringList& folders, const QStringList& files);

    // Looks at every file again and reads those that changed, appeared or
    // went. Returns whether any did (the first time: true).
    bool Refresh();

    // The figures of the files as last read.
    ResultsPointer Results();

    // The folders and the files found in them or named, for a watcher.
    QStringList Paths() const;

  private:
    struct Cached {
        qint64 Size = -1;
        QDateTime Modified;
        FileRead File;
    };
    QStringList RecordFiles() const;
    void Read(const QString& path, Cached& cached) const;

    QStringList folders_, files_;
    QStringList found_; // in the order the report is given them
    std::map<QString, Cached> cache_;
    report::BootstrapCache bootstrap_;
    bool fresh_ = true;
};

} // namespace results

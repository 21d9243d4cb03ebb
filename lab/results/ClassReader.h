#pragma once
// Reads a class's files on a thread of its own and keeps reading them as
// they change: on the system's change notices, and on a look every second
// for the folders (a network share) that send none.
#include "ClassFolder.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(results::ResultsPointer)

namespace results {

class ClassReader : public QObject {
    Q_OBJECT

  public:
    ClassReader();
    ~ClassReader() override;

    // Reads these from now on; Updated follows once they are read.
    void Watch(const QStringList& folders, const QStringList& files);

    static constexpr int kLookMs = 1000;

  signals:
    // In the thread that made the reader: the class as it now stands.
    void Updated(results::ResultsPointer results);

  private:
    // On the reader's thread.
    class Worker;
    QThread thread_;
    Worker* worker_;
};

} // namespace results

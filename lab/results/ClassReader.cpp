#include "ClassReader.h"

#include <QSet>

#include <cfenv>

namespace results {

class ClassReader::Worker : public QObject {
  public:
    Worker(ClassReader& reader, const std::fenv_t& arithmetic)
        : reader_(reader), arithmetic_(arithmetic) {}

    // Made here, on the reader's thread, so that their notices arrive on it.
    void Start() {
        // The figures as ptalvik-report makes them on its one thread: a new
        // thread on Windows rounds long doubles (Boost.Math's inner
        // arithmetic) to 53 bits where the program's first thread keeps 64,
        // and a fit's bootstrap came out otherwise.
        std::fesetenv(&arithmetic_);
        look_ = std::make_unique<QTimer>();
        look_->setInterval(kLookMs);
        QObject::connect(look_.get(), &QTimer::timeout, this, [this] { Refresh(); });
        // Notices come in bursts (a row is several writes): one read for each.
        soon_ = std::make_unique<QTimer>();
        soon_->setSingleShot(true);
        soon_->setInterval(50);
        QObject::connect(soon_.get(), &QTimer::timeout, this, [this] { Refresh(); });
        watcher_ = std::make_unique<QFileSystemWatcher>();
        const auto notice = [this] { soon_->start(); };
        QObject::connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, this, notice);
        QObject::connect(watcher_.get(), &QFileSystemWatcher::fileChanged, this, notice);
    }

    void Stop() {
        look_.reset();
        soon_.reset();
        watcher_.reset();
    }

    void Watch(const QStringList& folders, const QStringList& files) {
        folder_.SetSources(folders, files);
        Refresh();
        look_->start();
    }

  private:
    void Refresh() {
        if (!folder_.Refresh())
            return;
        Follow(folder_.Paths());
        emit reader_.Updated(folder_.Results());
    }

    // Watches what is to be watched now, and nothing else.
    void Follow(const QStringList& paths) {
        const QStringList listed = watcher_->files() + watcher_->directories();
        const QSet<QString> watched(listed.begin(), listed.end());
        const QSet<QString> wanted(paths.begin(), paths.end());
        QStringList gone, added;
        for (const QString& path : listed)
            if (!wanted.contains(path))
                gone << path;
        for (const QString& path : paths)
            if (!watched.contains(path))
                added << path;
        if (!gone.isEmpty())
            watcher_->removePaths(gone);
        // Those the system will not watch (too many, a share) are still
        // looked at every second.
        if (!added.isEmpty())
            watcher_->addPaths(added);
    }

    ClassReader& reader_;
    const std::fenv_t arithmetic_;
    ClassFolder folder_;
    std::unique_ptr<QTimer> look_, soon_;
    std::unique_ptr<QFileSystemWatcher> watcher_;
};

namespace {

std::fenv_t ThisThreadsArithmetic() {
    std::fenv_t arithmetic;
    std::fegetenv(&arithmetic);
    return arithmetic;
}

} // namespace

ClassReader::ClassReader() : worker_(new Worker(*this, ThisThreadsArithmetic())) {
    worker_->moveToThread(&thread_);
    thread_.start();
    QMetaObject::invokeMethod(worker_, [this] { worker_->Start(); });
}

ClassReader::~ClassReader() {
    QMetaObject::invokeMethod(
        worker_, [this] { worker_->Stop(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void ClassReader::Watch(const QStringList& folders, const QStringList& files) {
    QMetaObject::invokeMethod(worker_, [this, folders, files] { worker_->Watch(folders, files); });
}

} // namespace results

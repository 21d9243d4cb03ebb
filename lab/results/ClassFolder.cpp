#include "ClassFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace results {

namespace {

// A folder's record files in the order of their names' bytes, as a shell
// lists FOLDER/*.csv in the C locale.
QStringList FolderFiles(const QString& folder) {
    const QDir dir(folder);
    // Picked by suffix, not by QDir's name filter: that one matches with
    // QRegularExpression, whose JIT stack is a thread_local with a
    // destructor, and on Windows (MinGW's runtime) that destructor, run as
    // this reader's thread ends, faults, leaving a lock of winpthreads held:
    // the program then hangs on its way out. .CSV counts too, as on Windows.
    QStringList names;
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
            names << name;
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    QStringList paths;
    for (const QString& name : names)
        paths << QDir::toNativeSeparators(dir.filePath(name));
    return paths;
}

} // namespace

void ClassFolder::SetSources(const QStringList& folders, const QStringList& files) {
    folders_ = folders;
    files_.clear();
    for (const QString& file : files)
        files_ << QDir::toNativeSeparators(file);
    found_.clear();
    cache_.clear();
    fresh_ = true;
}

QStringList ClassFolder::RecordFiles() const {
    QStringList paths;
    for (const QString& folder : folders_)
        paths << FolderFiles(folder);
    paths << files_;
    paths.removeDuplicates();
    return paths;
}

void ClassFolder::Read(const QString& path, Cached& cached) const {
    cached.File.Path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const std::string reason = QCoreApplication::translate("ClassFolder", "cannot be read: %1")
                                       .arg(file.errorString())
                                       .toStdString();
        cached.File.Read = report::InputError(path.toStdString() + ": " + reason, 0, reason);
        return;
    }
    const QByteArray bytes = file.readAll();
    cached.File.Read =
        report::ParseRecordText(path.toStdString(), bytes.toStdString(), report::BadRow::LeaveOut);
}

bool ClassFolder::Refresh() {
    const QStringList paths = RecordFiles();
    bool changed = fresh_ || paths != found_;
    fresh_ = false;
    std::map<QString, Cached> cache;
    for (const QString& path : paths) {
        // Taken before the file is read: a row written meanwhile changes
        // them again, and the next look reads the file again.
        const QFileInfo info(path);
        const qint64 size = info.exists() ? info.size() : -1;
        const QDateTime modified = info.lastModified();
        auto known = cache_.find(path);
        if (known != cache_.end() && known->second.Size == size &&
            known->second.Modified == modified) {
            cache.insert(cache_.extract(known));
            continue;
        }
        Cached& cached = cache[path];
        cached.Size = size;
        cached.Modified = modified;
        Read(path, cached);
        changed = true;
    }
    found_ = paths;
    cache_ = std::move(cache);
    return changed;
}

ResultsPointer ClassFolder::Results() {
    std::vector<const FileRead*> files;
    for (const QString& path : found_)
        files.push_back(&cache_.at(path).File);
    return ResultsOf(files, bootstrap_);
}

QStringList ClassFolder::Paths() const {
    return folders_ + found_;
}

} // namespace results

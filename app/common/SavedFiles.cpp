#include "SavedFiles.h"

#include "translations/Language.h"

#include <QSaveFile>

#include <memory>

namespace {

QString CannotWrite(const QString& path, const QString& why) {
    return qtext::translate("ptalvik", "cannot write %1: %2").arg(path, why);
}

} // namespace

QString SaveFiles(const std::vector<PendingFile>& files) {
    // An uncommitted QSaveFile removes its temporary file when destroyed.
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const PendingFile& pending : files) {
        auto file = std::make_unique<QSaveFile>(pending.Path);
        if (!file->open(QIODevice::WriteOnly))
            return CannotWrite(pending.Path, file->errorString());
        if (const QString why = pending.Write(*file); !why.isEmpty())
            return CannotWrite(pending.Path, why);
        written.push_back(std::move(file));
    }
    for (const auto& file : written) {
        // Only a rename is left to fail here; files committed before it
        // stay, complete.
        if (!file->commit())
            return CannotWrite(file->fileName(), file->errorString());
    }
    return {};
}

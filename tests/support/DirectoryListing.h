#pragma once
// What a directory holds, to see that a refused command line added, removed
// or changed nothing in it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

// Every path under `root` with its contents, sorted.
inline QStringList DirectoryListing(const QString& root) {
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const QByteArray contents = file.open(QIODevice::ReadOnly) ? file.readAll() : "dir";
        entries << path + QLatin1Char(' ') + QString::fromLatin1(contents.toHex());
    }
    entries.sort();
    return entries;
}

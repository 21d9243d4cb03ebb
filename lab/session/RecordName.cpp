/*
 * Finds or makes up the record file's name for a participant and session, and proposes the label
 * of the session after it.
 */
#include "RecordName.h"

#include <QDir>
#include <QRegularExpression>

namespace lab {

QString RecordFileFor(const QString& folder, const QString& participant, const QString& session,
                      const QDateTime& now) {
    // "P01" and "A" give "P01_A_"; without a session it is "P01_".
    const QString prefix = participant + (session.isEmpty() ? QString() : u'_' + session) + u'_';
    const QRegularExpression named(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(prefix) + QStringLiteral(R"(\d{4}-\d{2}-\d{2}_\d{4}\.csv)")));
    const QDir dir(folder);
    // The wildcard is only a first sieve: "P01_*.csv" also finds P01_A_2027-01-03_1530.csv, which
    // the pattern rejects because the date must follow the prefix directly.
    const QStringList candidates =
        dir.entryList({prefix + QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    for (const QString& name : candidates) {
        if (named.match(name).hasMatch())
            return dir.filePath(name);
    }
    return dir.filePath(prefix + now.toString(QStringLiteral("yyyy-MM-dd_HHmm")) +
                        QStringLiteral(".csv"));
}

QString NextSessionLabel(const QString& label) {
    static const QRegularExpression lastNumber(QStringLiteral(R"((\d+)$)"));
    const QRegularExpressionMatch number = lastNumber.match(label);
    if (number.hasMatch()) {
        const QString digits = number.captured(1);
        bool read = false;
        const qulonglong value = digits.toULongLong(&read);
        if (read && value < 999999999) {
            // Padding keeps the width: "S09" reads 9 and gives "S10", "007" gives "008", and "99"
            // grows to "100".
            const QString next = QString::number(value + 1).rightJustified(digits.size(), u'0');
            return label.left(number.capturedStart(1)) + next;
        }
        return label;
    }
    // Z and z have no next letter and come back unchanged.
    if (label.size() == 1 &&
        ((label[0] >= u'A' && label[0] < u'Z') || (label[0] >= u'a' && label[0] < u'z')))
        return QString(QChar(label[0].unicode() + 1));
    return label;
}

} // namespace lab

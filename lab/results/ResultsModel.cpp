#include "ResultsModel.h"

#include "ColumnTitles.h"
#include "report/CsvWriting.h"

#include <QFont>

namespace results {

namespace {

// A participant's row, not the class's: the adjustment's, the forced
// choice's, and the two methods side by side.
bool OfParticipant(const std::string& kind) {
    return kind == "participant" || kind == "choice" || kind == "methods";
}

} // namespace

void ResultsModel::SetTable(const report::SummaryTable& table) {
    beginResetModel();
    table_ = table;
    endResetModel();
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.Rows.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.Header.size());
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const auto& row = table_.Rows[static_cast<std::size_t>(index.row())];
    const auto& cell = row[static_cast<std::size_t>(index.column())];
    const bool kind = index.column() == 0;
    switch (role) {
    case Qt::DisplayRole:
        if (kind) // the class's rows named, the participants' plain
            return *cell == "participant" ? QString() : RowKindTitle(*cell);
        return cell ? QString::fromStdString(*cell) : QStringLiteral("-");
    case kFigureRole:
        return cell ? QVariant(QString::fromStdString(*cell)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((table_.TextColumns[static_cast<std::size_t>(index.column())]
                                        ? Qt::AlignLeft
                                        : Qt::AlignRight) |
                                   Qt::AlignVCenter);
    case Qt::FontRole:
        if (!OfParticipant(*row.front())) { // the class's rows stand out
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(table_.Header.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const std::string& key = table_.Header[static_cast<std::size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return ColumnTitle(key);
    case Qt::ToolTipRole:
    case kKeyRole:
        return QString::fromStdString(key);
    default:
        return {};
    }
}

QString ResultsModel::TabSeparated() const {
    // A tab or line end inside a cell would split it (labels are the only
    // cells that could hold one), and a label a spreadsheet would run as a
    // formula is marked as text, as in the report's CSV.
    const auto clean = [](QString text) {
        text.replace(QLatin1Char('\t'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '))
            .replace(QLatin1Char('\r'), QLatin1Char(' '));
        return QString::fromStdString(report::SpreadsheetText(text.toStdString()));
    };
    QStringList lines;
    QStringList titles;
    for (int column = 0; column < columnCount(); ++column)
        titles << clean(headerData(column, Qt::Horizontal).toString());
    lines << titles.join(QLatin1Char('\t'));
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column) {
            const QModelIndex at = index(row, column);
            cells << clean(column == 0
                               ? RowKindTitle(data(at, kFigureRole).toString().toStdString())
                               : data(at, kFigureRole).toString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace results

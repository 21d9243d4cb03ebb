#pragma once
// The report's table of a class for a table view: one row per participant,
// session and condition, then the pooled rows and the tests, one column per
// figure under a title in the user's language.
#include "ClassResults.h"

#include <QAbstractTableModel>

namespace results {

class ResultsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // Besides the display: a cell's figure as the report prints it (none
    // where it is not defined); a column's key in the report's CSV and JSON.
    static constexpr int kFigureRole = Qt::UserRole;
    static constexpr int kKeyRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void SetTable(const report::SummaryTable& table);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Every row under the titles, tab-separated, for a spreadsheet or a
    // document: figures as the report prints them, none as an empty cell.
    QString TabSeparated() const;

  private:
    report::SummaryTable table_;
};

} // namespace results

/*
 * A flat Qt table model over a list of problems: SetProblems replaces the list under a model
 * reset, and the overrides answer the view from it.
 */
#pragma once
// What could not be shown, one row each: file, line, reason.
#include "Problem.h"

#include <QAbstractTableModel>

namespace results {

class ProblemsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetProblems(const std::vector<Problem>& problems);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    // Row n of the view is element n here.
    std::vector<Problem> problems_;
};

} // namespace results

/*
 * Serves its own copy of the problem list to a Qt view as a flat, read-only table. SetProblems
 * swaps the whole list, after which the view asks again for counts, cells and titles.
 */
#include "ProblemsModel.h"

#include <QFileInfo>

namespace results {

void ProblemsModel::SetProblems(const std::vector<Problem>& problems) {
    // The swap stays between the two reset calls: views drop their old indexes, so none points
    // past the end of a shorter list.
    beginResetModel();
    problems_ = problems;
    endResetModel();
}

int ProblemsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, which has no rows below it in a flat table.
    return parent.isValid() ? 0 : static_cast<int>(problems_.size());
}

int ProblemsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant ProblemsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const Problem& problem = problems_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case 0: // the name alone; the whole path where the pointer rests
        return role == Qt::ToolTipRole ? problem.File : QFileInfo(problem.File).fileName();
    case 1:
        return problem.Line > 0 ? QVariant(problem.Line) : QVariant();
    default:
        return problem.Reason;
    }
}

QVariant ProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0:
        return tr("File");
    case 1:
        return tr("Line");
    default:
        return tr("Reason");
    }
}

} // namespace results

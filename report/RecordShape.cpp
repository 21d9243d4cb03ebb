/*
 * Translates between three flags and the column names they stand for. ShapeColumns alone decides
 * the layout; ShapeOf finds a header's flags by building each shape's columns and comparing, and
 * ShapeHeaderLine joins them with commas.
 */
#include "RecordShape.h"

#include "session/RecordColumns.h"

#include <algorithm>

namespace report {

std::vector<std::string_view> ShapeColumns(RecordShape shape) {
    std::vector<std::string_view> columns;
    if (shape.Choice)
        columns.assign(record::ChoiceColumns.begin(), record::ChoiceColumns.end());
    else
        columns.assign(record::Columns.begin(), record::Columns.end());
    // The order is relied on when rows are read: the design directly after the recorder's columns,
    // the distance last.
    if (shape.Designed)
        columns.insert(columns.end(), record::DesignColumns.begin(), record::DesignColumns.end());
    if (shape.ViewingDistance)
        columns.push_back(record::ViewingDistanceColumn);
    return columns;
}

std::vector<RecordShape> AllShapes() {
    std::vector<RecordShape> shapes;
    for (const bool choice : {false, true})
        for (const bool designed : {false, true})
            for (const bool distance : {false, true})
                shapes.push_back({designed, distance, choice});
    // Eight shapes, adjustment records first. The braces follow the member order of RecordShape.
    return shapes;
}

std::optional<RecordShape> ShapeOf(const std::vector<std::string>& header) {
    for (const RecordShape shape : AllShapes()) {
        const std::vector<std::string_view> columns = ShapeColumns(shape);
        // The sizes must be compared first, as std::equal is given no end for `columns` and would
        // read past it.
        if (header.size() == columns.size() &&
            std::equal(header.begin(), header.end(), columns.begin()))
            return shape;
    }
    return std::nullopt;
}

std::string ShapeHeaderLine(RecordShape shape) {
    std::string line;
    for (std::string_view name : ShapeColumns(shape)) {
        if (!line.empty())
            line += ',';
        line += name;
    }
    return line;
}

} // namespace report

#pragma once
// The column sets a record file may have: the recorder's columns (an
// adjustment record's or a forced-choice record's), then the design's when
// the session ran from a design file, then the viewing distance when one was
// given. Any other header is not a record.
#include "session/RecordColumns.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

struct RecordShape {
    bool Designed = false;        // the design's columns follow the recorder's
    bool ViewingDistance = false; // the last column is the viewing distance
    bool Choice = false;          // a forced-choice record: one row per answer
    bool operator==(const RecordShape&) const = default;
};

std::vector<std::string_view> ShapeColumns(RecordShape shape);

// Every shape there is.
std::vector<RecordShape> AllShapes();

// The shape whose columns `header` is, exactly; nothing for any other header.
std::optional<RecordShape> ShapeOf(const std::vector<std::string>& header);

// The header line of `shape`, without its line end.
std::string ShapeHeaderLine(RecordShape shape);

} // namespace report

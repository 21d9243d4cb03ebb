#pragma once
// The column sets a record file may have: the recorder's columns, then the
// design's when the session ran from a design file, then the viewing
// distance when one was given. Any other header is not a record.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

inline constexpr std::array<std::string_view, 9> kDesignColumns = {
    "condition",
    "reference_side",
    "reference_ring_count",
    "reference_ring_distance",
    "reference_ring_radius",
    "adjustable_ring_count",
    "adjustable_ring_gap",
    "adjustable_ring_radius",
    "base_radius_factor",
};

inline constexpr std::string_view kViewingDistanceColumn = "viewing_distance_cm";

struct RecordShape {
    bool Designed = false;        // the design's columns follow the recorder's
    bool ViewingDistance = false; // the last column is the viewing distance
    bool operator==(const RecordShape&) const = default;
};

std::vector<std::string_view> ShapeColumns(RecordShape shape);

// The shape whose columns `header` is, exactly; nothing for any other header.
std::optional<RecordShape> ShapeOf(const std::vector<std::string>& header);

// The header line of `shape`, without its line end.
std::string ShapeHeaderLine(RecordShape shape);

} // namespace report

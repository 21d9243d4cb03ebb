#pragma once
// --layouts: the layouts of many sizes from one start of the program, for
// comparing two builds over hundreds of sizes where a start costs far more
// than a layout (under an emulator, a start is most of a second).
#include "app/common/CommandLine.h"

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <variant>
#include <vector>

struct LayoutQuery {
    QSize Client;
    std::int32_t RadiusOffset = 0;
};

// One "WxH N" a line, each value as --size and --offset take it; an error
// names the line.
std::variant<std::vector<LayoutQuery>, UsageError> ParseLayoutList(const QByteArray& text);

// Each query's layout as --layout prints it, without its line ends: one
// object a line.
QByteArray LayoutLines(const std::vector<LayoutQuery>& queries);

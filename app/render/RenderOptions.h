#pragma once
// What ptalvik-render is asked to do, read from its command line and checked
// before anything is drawn or written.
#include "app/common/CommandLine.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <variant>

// No window is larger: X11 window coordinates are 16-bit signed.
inline constexpr int kLargestClientSide = 32767;
// Keeps every circle of the left figure within 32-bit coordinates.
inline constexpr std::int32_t kLargestRadiusOffset = 1'000'000'000;
// Screens from a fraction of the design resolution to far beyond any made.
inline constexpr int kLowestPixelsPerInch = 24;
inline constexpr int kHighestPixelsPerInch = 960;

struct RenderRequest {
    QSize Client;
    std::int32_t RadiusOffset = 0;
    QString ImagePath;      // empty: print the layout instead
    int PixelsPerInch = 96; // the screen's, which sizes the window's text and buttons
    QString DesignPath;     // empty: the default figure
    QString Condition;      // the design's condition to draw
    bool Choice = false;    // a forced-choice trial's scene, its answer keys' line
};

// --layouts: a list of sizes and offsets, "-" for standard input.
struct LayoutListRequest {
    QString Path;
};

using RenderCommand =
    std::variant<RenderRequest, LayoutListRequest, HelpRequest, VersionRequest, UsageError>;

// `arguments` as the program received them, its own name first.
RenderCommand ParseRenderArguments(const QStringList& arguments);

// --size's and --offset's values, checked as those options check them.
std::variant<QSize, UsageError> ParseSize(const QString& text);
std::variant<std::int32_t, UsageError> ParseOffset(const QString& text);

extern const char RenderUsage[];

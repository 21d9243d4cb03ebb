/*
 * Maps plot formats to suffixes and back, the way back by trying PlotSuffix of each format.
 */
#include "ClassPlot.h"

namespace report {

namespace {

// A format missing here is never found by its file name.
constexpr PlotFormat kEveryFormat[] = {PlotFormat::Png, PlotFormat::Pdf, PlotFormat::Svg};

} // namespace

const char* PlotSuffix(PlotFormat format) {
    switch (format) {
    case PlotFormat::Pdf:
        return "pdf";
    case PlotFormat::Svg:
        return "svg";
    case PlotFormat::Png:
        break;
    }
    return "png";
}

std::optional<PlotFormat> PlotFormatOfName(const QString& path) {
    // The dot must match too: "class.PDF" gives Pdf, "classpdf" none.
    for (const PlotFormat format : kEveryFormat)
        if (path.endsWith(QLatin1Char('.') + QLatin1String(PlotSuffix(format)),
                          Qt::CaseInsensitive))
            return format;
    return std::nullopt;
}

} // namespace report

/*
 * Builds the JSON text for a figure by joining strings. The overload taking a client size computes
 * the layout and the starting offset, then passes both to the other overload, which derives the
 * two figures from them and writes the scalar values before the circle lists.
 */
#include "LayoutJson.h"

#include <QStringList>

namespace {

QString CirclesJson(const stimulus::Figure& figure) {
    QStringList circles;
    for (const stimulus::Circle& circle : figure)
        circles << QStringLiteral("    {\"X\": %1, \"Y\": %2, \"R\": %3}")
                       .arg(circle.X)
                       .arg(circle.Y)
                       .arg(circle.R);
    // join puts commas between circles only, since JSON permits none after the last.
    return QStringLiteral("[\n") + circles.join(QStringLiteral(",\n")) + QStringLiteral("\n  ]");
}

} // namespace

QString LayoutJson(const stimulus::FigureDescription& figure, const stimulus::Layout& layout,
                   std::int32_t radiusOffset) {
    // Written by hand to keep the keys in the order a reader expects.
    const std::pair<const char*, std::int32_t> values[] = {
        {"LeftCenterX", layout.LeftCenterX}, {"RightCenterX", layout.RightCenterX},
        {"CenterY", layout.CenterY},         {"BaseRadius", layout.BaseRadius},
        {"RadiusOffset", radiusOffset},      {"TextHeight", layout.TextHeight},
        {"PenWidth", layout.PenWidth},
    };
    QString json = QStringLiteral("{\n");
    // Each pair ends in a comma because the two circle lists follow.
    for (const auto& [name, value] : values)
        json += QStringLiteral("  \"%1\": %2,\n").arg(QLatin1String(name)).arg(value);
    const stimulus::Figure reference = stimulus::ReferenceFigure(figure, layout);
    const stimulus::Figure adjustable = stimulus::AdjustableFigure(figure, layout, radiusOffset);
    // Keys name screen sides while the figures are built by role: with the reference on the left,
    // "right" holds the adjustable circles.
    const bool referenceRight = figure.ReferenceSide == stimulus::Side::Right;
    json += QStringLiteral("  \"right\": ") + CirclesJson(referenceRight ? reference : adjustable) +
            QStringLiteral(",\n");
    json += QStringLiteral("  \"left\": ") + CirclesJson(referenceRight ? adjustable : reference) +
            QStringLiteral("\n}\n");
    return json;
}

QString LayoutJson(const stimulus::FigureDescription& figure, QSize client,
                   std::int32_t requestedOffset) {
    const stimulus::Layout layout =
        stimulus::ComputeLayout(figure, client.width(), client.height());
    // The object reports the offset in force, which can differ from the one requested.
    return LayoutJson(figure, layout, stimulus::StartingRadiusOffset(layout, requestedOffset));
}

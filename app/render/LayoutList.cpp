/*
 * Parses a text of sizes and offsets into queries, and turns queries into compact JSON lines.
 * Parsing stops at the first bad line and returns its error alone, so a caller gets either the
 * complete list or no queries.
 */
#include "LayoutList.h"

#include "translations/Language.h"

#include "LayoutJson.h"
#include "RenderOptions.h"

#include <QList>
#include <QString>

namespace {

UsageError OnLine(qsizetype index, const QString& message) {
    return UsageError{
        qtext::translate("ptalvik-render", "line %1: %2").arg(index + 1).arg(message)};
}

std::variant<LayoutQuery, UsageError> ParseQuery(const QByteArray& line, qsizetype index) {
    // Empty fields are kept, so two spaces between the values make three fields and the line is
    // refused.
    const QStringList fields = QString::fromUtf8(line).split(QLatin1Char(' '));
    if (fields.size() != 2)
        return OnLine(index,
                      qtext::translate("ptalvik-render", "not \"WxH N\": %1").arg(Quoted(line)));
    const auto client = ParseSize(fields[0]);
    if (const auto* error = std::get_if<UsageError>(&client))
        return OnLine(index, error->Message);
    const auto offset = ParseOffset(fields[1]);
    if (const auto* error = std::get_if<UsageError>(&offset))
        return OnLine(index, error->Message);
    return LayoutQuery{std::get<QSize>(client), std::get<std::int32_t>(offset)};
}

} // namespace

std::variant<std::vector<LayoutQuery>, UsageError> ParseLayoutList(const QByteArray& text) {
    // split gives at least one element, so last() is valid for empty text, which yields an empty
    // list. Only one trailing empty element is dropped: a further blank line is refused.
    QList<QByteArray> lines = text.split('\n');
    // The end of the last line is not the start of another.
    if (lines.last().isEmpty())
        lines.removeLast();
    std::vector<LayoutQuery> queries;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto query = ParseQuery(lines[i], i);
        if (const auto* error = std::get_if<UsageError>(&query))
            return *error;
        queries.push_back(std::get<LayoutQuery>(query));
    }
    return queries;
}

QByteArray LayoutLines(const std::vector<LayoutQuery>& queries) {
    QByteArray lines;
    // A query carries no design, so the default figure is used; the indentation inside the object
    // stays.
    for (const LayoutQuery& query : queries)
        lines += LayoutJson(stimulus::DefaultFigure(), query.Client, query.RadiusOffset)
                     .remove(QLatin1Char('\n'))
                     .toUtf8() +
                 '\n';
    return lines;
}

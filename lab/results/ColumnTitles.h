#pragma once
// The report's keys as a person reads them, in the user's language.
#include <QString>

#include <string>

namespace results {

// The title of column `key` of the report's table; the key itself for one
// this window does not know.
QString ColumnTitle(const std::string& key);

// The title of a row kind of the report's CSV ("participant", "pooled",
// "anova", "paired_t").
QString RowKindTitle(const std::string& kind);

} // namespace results

#include "ColumnTitles.h"

#include <QCoreApplication>

#include <map>

namespace results {

namespace {

QString Titled(const std::map<std::string, const char*>& titles, const std::string& key) {
    const auto found = titles.find(key);
    return found == titles.end() ? QString::fromStdString(key)
                                 : QCoreApplication::translate("ResultsColumns", found->second);
}

} // namespace

QString ColumnTitle(const std::string& key) {
    static const std::map<std::string, const char*> kTitles = {
        {"row", QT_TRANSLATE_NOOP("ResultsColumns", "Row")},
        {"participant", QT_TRANSLATE_NOOP("ResultsColumns", "Participant")},
        {"session", QT_TRANSLATE_NOOP("ResultsColumns", "Session")},
        {"condition", QT_TRANSLATE_NOOP("ResultsColumns", "Condition")},
        {"trials", QT_TRANSLATE_NOOP("ResultsColumns", "Trials")},
        {"participants", QT_TRANSLATE_NOOP("ResultsColumns", "Participants")},
        {"mean_left_diameter_px", QT_TRANSLATE_NOOP("ResultsColumns", "Left diameter (px)")},
        {"sd_left_diameter_px", QT_TRANSLATE_NOOP("ResultsColumns", "SD left (px)")},
        {"right_diameter_px", QT_TRANSLATE_NOOP("ResultsColumns", "Right diameter (px)")},
        {"illusion_pct", QT_TRANSLATE_NOOP("ResultsColumns", "Illusion (%)")},
        {"sd_illusion_pct", QT_TRANSLATE_NOOP("ResultsColumns", "SD illusion (%)")},
        {"illusion_ci95_low_pct", QT_TRANSLATE_NOOP("ResultsColumns", "95% CI low (%)")},
        {"illusion_ci95_high_pct", QT_TRANSLATE_NOOP("ResultsColumns", "95% CI high (%)")},
        {"illusion_started_below_pct", QT_TRANSLATE_NOOP("ResultsColumns", "Started smaller (%)")},
        {"illusion_started_above_pct", QT_TRANSLATE_NOOP("ResultsColumns", "Started larger (%)")},
        {"mean_left_diameter_mm", QT_TRANSLATE_NOOP("ResultsColumns", "Left diameter (mm)")},
        {"sd_left_diameter_mm", QT_TRANSLATE_NOOP("ResultsColumns", "SD left (mm)")},
        {"right_diameter_mm", QT_TRANSLATE_NOOP("ResultsColumns", "Right diameter (mm)")},
        {"mean_left_diameter_deg", QT_TRANSLATE_NOOP("ResultsColumns", "Left diameter (deg)")},
        {"sd_left_diameter_deg", QT_TRANSLATE_NOOP("ResultsColumns", "SD left (deg)")},
        {"right_diameter_deg", QT_TRANSLATE_NOOP("ResultsColumns", "Right diameter (deg)")},
        {"t", QT_TRANSLATE_NOOP("ResultsColumns", "t")},
        {"df", QT_TRANSLATE_NOOP("ResultsColumns", "df")},
        {"p", QT_TRANSLATE_NOOP("ResultsColumns", "p")},
        {"conditions", QT_TRANSLATE_NOOP("ResultsColumns", "Conditions")},
        {"F", QT_TRANSLATE_NOOP("ResultsColumns", "F")},
        {"df_conditions", QT_TRANSLATE_NOOP("ResultsColumns", "df conditions")},
        {"df_error", QT_TRANSLATE_NOOP("ResultsColumns", "df error")},
        {"against", QT_TRANSLATE_NOOP("ResultsColumns", "Against")},
        {"difference_pct", QT_TRANSLATE_NOOP("ResultsColumns", "Difference (%)")},
        {"sd_difference_pct", QT_TRANSLATE_NOOP("ResultsColumns", "SD difference (%)")},
        {"difference_ci95_low_pct",
         QT_TRANSLATE_NOOP("ResultsColumns", "Difference 95% CI low (%)")},
        {"difference_ci95_high_pct",
         QT_TRANSLATE_NOOP("ResultsColumns", "Difference 95% CI high (%)")},
    };
    return Titled(kTitles, key);
}

QString RowKindTitle(const std::string& kind) {
    static const std::map<std::string, const char*> kTitles = {
        {"participant", QT_TRANSLATE_NOOP("ResultsColumns", "Participant")},
        {"pooled", QT_TRANSLATE_NOOP("ResultsColumns", "Pooled")},
        {"anova", QT_TRANSLATE_NOOP("ResultsColumns", "ANOVA")},
        {"paired_t", QT_TRANSLATE_NOOP("ResultsColumns", "Paired t")},
    };
    return Titled(kTitles, kind);
}

} // namespace results

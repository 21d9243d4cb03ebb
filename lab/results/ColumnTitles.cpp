/*
 * Turns the report's column keys and row kinds into titles for people. Each of the two public
 * functions keeps its own fixed table from key to English text and passes it to Titled, which does
 * the lookup and the translation. The tables hold the English source text, not the translated one,
 * so a title follows the translators installed at the moment of the call. Titles already handed
 * out do not change with the language; a caller has to ask again.
 */
#include "ColumnTitles.h"

#include <QCoreApplication>

#include <map>

namespace results {

namespace {

// Keys match exactly, case included: "F" is found in the columns' table, while "f" would come back
// as "f". An unknown key is returned as it stands, untranslated, so a column added to the report
// still gets a heading.
QString Titled(const std::map<std::string, const char*>& titles, const std::string& key) {
    const auto found = titles.find(key);
    // The context "ResultsColumns" has to be the same here as in the tables' markers; with another
    // one the lookup would miss and the English text would be shown in every language.
    return found == titles.end() ? QString::fromStdString(key)
                                 : QCoreApplication::translate("ResultsColumns", found->second);
}

} // namespace

// The unit is part of the title, so columns that differ in nothing else stay apart:
// "right_diameter_px" gives "Right diameter (px)" and "right_diameter_mm" gives "Right diameter
// (mm)" before translation.
QString ColumnTitle(const std::string& key) {
    // Built once, on the first call, and kept for the life of the program. QT_TRANSLATE_NOOP
    // translates nothing: it marks the text for Qt's extraction tool and leaves the plain literal,
    // which is why storing const char* is enough. A new title needs the marker, or translators
    // will not be given it. A key entered twice would keep just one of its titles.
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
        // The forced choice's fits.
        {"procedure", QT_TRANSLATE_NOOP("ResultsColumns", "Procedure")},
        {"levels", QT_TRANSLATE_NOOP("ResultsColumns", "Levels")},
        {"pse_px", QT_TRANSLATE_NOOP("ResultsColumns", "PSE (px)")},
        {"pse_ci95_low_px", QT_TRANSLATE_NOOP("ResultsColumns", "PSE 95% CI low (px)")},
        {"pse_ci95_high_px", QT_TRANSLATE_NOOP("ResultsColumns", "PSE 95% CI high (px)")},
        {"sd_pse_px", QT_TRANSLATE_NOOP("ResultsColumns", "SD PSE (px)")},
        {"matched_diameter_px", QT_TRANSLATE_NOOP("ResultsColumns", "Matched diameter (px)")},
        {"reference_diameter_px", QT_TRANSLATE_NOOP("ResultsColumns", "Reference diameter (px)")},
        {"sigma_px", QT_TRANSLATE_NOOP("ResultsColumns", "Sigma (px)")},
        {"jnd_px", QT_TRANSLATE_NOOP("ResultsColumns", "JND (px)")},
        {"jnd_ci95_low_px", QT_TRANSLATE_NOOP("ResultsColumns", "JND 95% CI low (px)")},
        {"jnd_ci95_high_px", QT_TRANSLATE_NOOP("ResultsColumns", "JND 95% CI high (px)")},
        {"lapse", QT_TRANSLATE_NOOP("ResultsColumns", "Lapse rate")},
        {"deviance", QT_TRANSLATE_NOOP("ResultsColumns", "Deviance")},
        {"deviance_p", QT_TRANSLATE_NOOP("ResultsColumns", "Deviance p")},
        {"bootstrap_samples", QT_TRANSLATE_NOOP("ResultsColumns", "Bootstrap samples")},
        {"reversals", QT_TRANSLATE_NOOP("ResultsColumns", "Reversals")},
        {"reversal_mean_px", QT_TRANSLATE_NOOP("ResultsColumns", "Mean of reversals (px)")},
        {"psi_pse_px", QT_TRANSLATE_NOOP("ResultsColumns", "Psi PSE (px)")},
        {"no_fit", QT_TRANSLATE_NOOP("ResultsColumns", "Without a fit")},
        {"adjustment_illusion_pct",
         QT_TRANSLATE_NOOP("ResultsColumns", "Illusion by adjustment (%)")},
        {"forced_choice_illusion_pct",
         QT_TRANSLATE_NOOP("ResultsColumns", "Illusion by forced choice (%)")},
    };
    return Titled(kTitles, key);
}

// A table apart from the columns', since a kind is a value in a row and not a heading.
// "participant" is in both and has the same text, so the two share one translation; "pooled" is
// known here alone, and ColumnTitle would return it unchanged.
QString RowKindTitle(const std::string& kind) {
    static const std::map<std::string, const char*> kTitles = {
        {"participant", QT_TRANSLATE_NOOP("ResultsColumns", "Participant")},
        {"pooled", QT_TRANSLATE_NOOP("ResultsColumns", "Pooled")},
        {"anova", QT_TRANSLATE_NOOP("ResultsColumns", "ANOVA")},
        {"paired_t", QT_TRANSLATE_NOOP("ResultsColumns", "Paired t")},
        {"choice", QT_TRANSLATE_NOOP("ResultsColumns", "Forced choice")},
        {"choice_pooled", QT_TRANSLATE_NOOP("ResultsColumns", "Forced choice, pooled")},
        {"methods", QT_TRANSLATE_NOOP("ResultsColumns", "Both methods")},
        {"methods_paired_t", QT_TRANSLATE_NOOP("ResultsColumns", "Methods, paired t")},
    };
    return Titled(kTitles, kind);
}

} // namespace results

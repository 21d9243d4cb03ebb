/*
 * Builds the procedure for a screen whose reference circle has a radius of `baseRadius` pixels.
 * The levels are made pixels first, whatever the kind, so a level that does not fit is refused
 * before the kind is looked at; steps are converted only for a staircase. The first refusal ends
 * the work and comes back as a translated message in place of the procedure, which otherwise
 * belongs to the caller.
 */
#include "MakeProcedure.h"

#include "ConstantStimuli.h"
#include "PsiProcedure.h"
#include "Staircase.h"
#include "translations/Translate.h"

#include <algorithm>
#include <cstdio>

namespace session {

namespace {

std::string AmountText(const Amount& amount) {
    char text[48];
    std::snprintf(text, sizeof text, "%g%s", amount.Value, amount.Percent ? "%" : "");
    return text;
}

// Keeps the order and any repeats of `levels`, one offset for each; the first level that does not
// fit ends the loop.
std::variant<std::vector<std::int32_t>, std::string> LevelPixels(const std::vector<Amount>& levels,
                                                                 std::int32_t baseRadius) {
    std::vector<std::int32_t> pixels;
    for (const Amount& level : levels) {
        const std::int32_t offset = ToPixels(level, baseRadius);
        // The offset is added to the reference radius: beside 50 px, -49 leaves 1 px and passes,
        // while -50 leaves nothing and is refused.
        if (baseRadius + offset < 1)
            return text::Fill(
                text::translate("ptalvik", "the level %1 (%2 px of radius) leaves the adjustable "
                                           "central circle less than one pixel of radius on this "
                                           "screen, whose reference radius is %3 px"),
                {AmountText(level), std::to_string(offset), std::to_string(baseRadius)});
        pixels.push_back(offset);
    }
    return pixels;
}

std::variant<std::vector<std::int32_t>, std::string> StepPixels(const std::vector<Amount>& steps,
                                                                std::int32_t baseRadius) {
    std::vector<std::int32_t> pixels;
    for (const Amount& step : steps) {
        const std::int32_t size = ToPixels(step, baseRadius);
        if (size < 1)
            return text::Fill(text::translate("ptalvik", "the step %1 is less than one pixel of "
                                                         "radius on this screen, whose reference "
                                                         "radius is %2 px"),
                              {AmountText(step), std::to_string(baseRadius)});
        pixels.push_back(size);
    }
    return pixels;
}

} // namespace

std::variant<std::unique_ptr<Procedure>, std::string> MakeProcedure(const ChoiceOptions& options,
                                                                    ProcedureKind kind,
                                                                    std::int32_t baseRadius,
                                                                    std::uint32_t seed) {
    auto levels = LevelPixels(options.Levels, baseRadius);
    if (auto* error = std::get_if<std::string>(&levels))
        return std::move(*error);
    const auto& offsets = std::get<std::vector<std::int32_t>>(levels);
    // These are iterators into the vector held by `levels`, which must stay alive and unchanged
    // while they are used. Without any level both would be the end iterator, so a staircase and
    // psi need at least one.
    const auto [lowest, highest] = std::minmax_element(offsets.begin(), offsets.end());
    switch (kind) {
    case ProcedureKind::Constant:
        return std::make_unique<ConstantStimuli>(offsets, options.Repeat, seed);
    case ProcedureKind::Staircase: {
        StaircaseSettings settings;
        settings.StartBelow = *lowest;
        settings.StartAbove = *highest;
        for (auto [steps, into] : {std::pair{&options.UpSteps, &settings.UpSteps},
                                   {&options.DownSteps, &settings.DownSteps}}) {
            auto pixels = StepPixels(*steps, baseRadius);
            if (auto* error = std::get_if<std::string>(&pixels))
                return std::move(*error);
            *into = std::get<std::vector<std::int32_t>>(pixels);
        }
        settings.Reversals = options.Reversals;
        settings.MaxTrials = options.MaxTrials;
        // The limit of LevelPixels written as an offset: beside 50 px it is -49, which leaves a
        // radius of 1 px.
        settings.Floor = 1 - baseRadius;
        return std::make_unique<Staircase>(std::move(settings), seed);
    }
    case ProcedureKind::Psi: {
        // Different amounts can become the same pixel on a small screen, which ReadLevels cannot
        // tell from the text. Psi's constructor throws on such a range, so it is refused with a
        // message first.
        if (*lowest == *highest)
            return text::Fill(text::translate("ptalvik", "the levels of psi all round to %1 px "
                                                         "on this screen: give a wider range"),
                              {std::to_string(*lowest)});
        return std::make_unique<PsiProcedure>(*lowest, *highest, options.Trials);
    }
    case ProcedureKind::Adjustment:
        break;
    }
    return text::translate("ptalvik", "adjustment has no forced choices");
}

} // namespace session

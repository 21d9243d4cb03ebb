// libFuzzer target: any bytes as a design file. The reader either returns
// the conditions, each a label of its own with counts and factors in range
// whose figures fit the smallest screen, or one line that names the file, a
// line of the text and a column. Any other way out (a crash, a hang, a
// sanitizer report, an exception) is a finding. Each accepted condition's
// figures are also placed on a small and a huge screen.
#include "session/ChoiceOptions.h"
#include "session/Design.h"
#include "session/Label.h"
#include "stimulus/FigureFit.h"
#include "stimulus/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

[[noreturn]] void Finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "design_fuzz: %s: %s\n", what, detail.substr(0, 300).c_str());
    std::abort();
}

// "fuzz.csv:LINE:COLUMN: " with LINE within the text, or "fuzz.csv: ".
void CheckError(const std::string& error, std::string_view text) {
    if (error.find('\n') != std::string::npos)
        Finding("error of more than one line", error);
    if (error.rfind("fuzz.csv: ", 0) == 0)
        return;
    unsigned long line = 0, column = 0;
    int used = 0;
    if (std::sscanf(error.c_str(), "fuzz.csv:%lu:%lu: %n", &line, &column, &used) != 2 || used == 0)
        Finding("error without its place", error);
    const auto lines = static_cast<unsigned long>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (line < 1 || line > lines || column < 1)
        Finding("error at a place not in the text", error);
}

void CheckConditions(const std::vector<session::Condition>& conditions) {
    if (conditions.empty() || conditions.size() > session::kMostConditions)
        Finding("number of conditions", std::to_string(conditions.size()));
    std::set<std::string> names;
    for (const session::Condition& condition : conditions) {
        const stimulus::FigureDescription& f = condition.Figure;
        if (!session::IsLabel(condition.Name) || !names.insert(condition.Name).second)
            Finding("name", condition.Name);
        if (!condition.Procedure.empty() && !session::KindNamed(condition.Procedure))
            Finding("procedure", condition.Procedure);
        for (const int count : {f.ReferenceRingCount, f.AdjustableRingCount})
            if (count < 0 || count > stimulus::kMostRingCircles)
                Finding("ring count", condition.Name);
        if (!stimulus::WhyFiguresDoNotFit(f, session::kSmallestScreenWidth,
                                          session::kSmallestScreenHeight)
                 .empty())
            Finding("a figure that does not fit", condition.Name);
        session::DesignCells(condition);
        for (const auto& [width, height] : {std::pair{1, 1}, std::pair{32767, 32767}}) {
            const stimulus::Layout layout = stimulus::ComputeLayout(f, width, height);
            stimulus::ReferenceFigure(f, layout);
            stimulus::AdjustableFigure(f, layout, stimulus::LowestRadiusOffset(layout));
            stimulus::AdjustableFigure(f, layout, 1000000000);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto design = session::ReadDesign(text, "fuzz.csv");
        if (const auto* error = std::get_if<std::string>(&design))
            CheckError(*error, text);
        else
            CheckConditions(std::get<std::vector<session::Condition>>(design));
    } catch (const std::exception& error) {
        Finding("exception", error.what());
    }
    return 0;
}

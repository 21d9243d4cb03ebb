// Prints the random trial starts for a seed and a base radius, one a line,
// for start_sequence_test.py to check against its own computation; with
// --design, a designed session's trials as "CONDITION START" lines.
#include "session/StartSequence.h"
#include "session/TrialOrder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// --design SEED REPEAT PRACTICE BASE_RADIUS... (one per condition)
int PrintDesign(int argc, char* argv[]) {
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const int repeat = std::atoi(argv[3]);
    const int practice = std::atoi(argv[4]);
    std::vector<std::int32_t> bases;
    for (int i = 5; i < argc; ++i)
        bases.push_back(std::atoi(argv[i]));
    session::TrialOrder order(static_cast<int>(bases.size()), repeat, practice, seed);
    for (int trial = 1; trial <= order.Trials(); ++trial) {
        const int condition = order.ConditionOf(trial);
        std::printf("%d %d\n", condition, order.StartOf(trial, bases[condition]));
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 6 && std::strcmp(argv[1], "--design") == 0)
        return PrintDesign(argc, argv);
    if (argc != 4) {
        std::fputs("usage: start_sequence_print SEED BASE_RADIUS COUNT\n"
                   "       start_sequence_print --design SEED REPEAT PRACTICE BASE_RADIUS...\n",
                   stderr);
        return 2;
    }
    session::StartSequence starts(static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)));
    const auto baseRadius = static_cast<std::int32_t>(std::atoi(argv[2]));
    for (int i = std::atoi(argv[3]); i > 0; --i)
        std::printf("%d\n", starts.Next(baseRadius));
    return 0;
}

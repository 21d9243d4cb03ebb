// Prints the random trial starts for a seed and a base radius, one a line,
// for start_sequence_test.py to check against its own computation.
#include "session/StartSequence.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: start_sequence_print SEED BASE_RADIUS COUNT\n", stderr);
        return 2;
    }
    session::StartSequence starts(static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)));
    const auto baseRadius = static_cast<std::int32_t>(std::atoi(argv[2]));
    for (int i = std::atoi(argv[3]); i > 0; --i)
        std::printf("%d\n", starts.Next(baseRadius));
    return 0;
}

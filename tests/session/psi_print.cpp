// Runs the psi method on a list of answers and prints what it chose and
// estimated, for psi_test.py to recompute with NumPy. Arguments: the lowest
// and highest level, then the answers as one word of 1 (the adjustable
// circle judged larger) and 0, given in turn at the levels the method
// chooses. Prints a line "level PSE low high sigma" per answer, a last line
// "next LEVEL", then the grids and the posterior.
#include "session/Psi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void PrintAll(const char* name, const std::vector<double>& values) {
    std::printf("%s", name);
    for (double v : values)
        std::printf(" %.17g", v);
    std::printf("\n");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: psi_print LOWEST HIGHEST ANSWERS (a word of 0 and 1, or -)\n", stderr);
        return 2;
    }
    session::Psi psi(std::atoi(argv[1]), std::atoi(argv[2]));
    for (const char* answer = argv[3]; *answer == '0' || *answer == '1'; ++answer) {
        const int level = psi.NextLevel();
        psi.Add(level, *answer == '1');
        std::printf("%d %.17g %.17g %.17g %.17g\n", level, psi.Pse(), psi.PseLow(), psi.PseHigh(),
                    psi.Sigma());
    }
    std::printf("next %d\n", psi.NextLevel());
    PrintAll("pses", psi.Pses());
    PrintAll("sigmas", psi.Sigmas());
    PrintAll("posterior", psi.Posterior());
    return 0;
}

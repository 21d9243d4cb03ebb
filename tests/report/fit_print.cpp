// Fits the psychometric function to counts given on the command line and
// prints the fit at full precision, for fit_test.py to check against
// statsmodels and scipy. Arguments: gauss|logistic, free or a fixed lapse
// rate, then LEVEL:TRIALS:LARGER per level. With --bootstrap B SEED first,
// the bootstrap's intervals too.
#include "report/Bootstrap.h"
#include "report/PsychometricFit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char* argv[]) {
    int first = 1;
    int samples = 0;
    unsigned long seed = 0;
    if (argc > 3 && std::strcmp(argv[1], "--bootstrap") == 0) {
        samples = std::atoi(argv[2]);
        seed = std::strtoul(argv[3], nullptr, 10);
        first = 4;
    }
    if (argc < first + 3) {
        std::fputs("usage: fit_print [--bootstrap B SEED] gauss|logistic free|LAPSE "
                   "LEVEL:TRIALS:LARGER...\n",
                   stderr);
        return 2;
    }
    report::FitOptions options;
    options.Function = std::strcmp(argv[first], "logistic") == 0 ? report::Sigmoid::Logistic
                                                                 : report::Sigmoid::Gauss;
    if (std::strcmp(argv[first + 1], "free") != 0)
        options.FixedLapse = std::atof(argv[first + 1]);
    std::vector<report::LevelCounts> counts;
    for (int i = first + 2; i < argc; ++i) {
        report::LevelCounts level;
        if (std::sscanf(argv[i], "%lf:%d:%d", &level.Level, &level.Trials, &level.Larger) != 3)
            return 2;
        counts.push_back(level);
    }
    const auto fitted = report::FitPsychometric(counts, options);
    if (const auto* none = std::get_if<report::NoFit>(&fitted)) {
        std::printf("nofit %d\n", static_cast<int>(*none));
        return 0;
    }
    const report::Fit& fit = std::get<report::Fit>(fitted);
    std::printf("fit %.17g %.17g %.17g %.17g %.17g\n", fit.Pse, fit.Sigma, fit.Lapse,
                fit.LogLikelihood, fit.Deviance);
    if (samples > 0) {
        const auto ci =
            report::BootstrapFit(counts, fit, options, samples, static_cast<std::uint32_t>(seed));
        if (ci)
            std::printf("bootstrap %d %d %.17g %.17g %.17g %.17g %.17g\n", ci->Samples,
                        ci->Unfitted, ci->Pse.Low, ci->Pse.High, ci->Sigma.Low, ci->Sigma.High,
                        ci->DevianceP);
    }
    return 0;
}

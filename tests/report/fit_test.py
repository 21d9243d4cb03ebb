"""The psychometric fit (report/PsychometricFit.cpp, through fit_print)
against statsmodels' binomial GLM (no lapses) and scipy's bounded optimizer
(the lapse model), to 6 significant digits; the parametric bootstrap
against the same draws made with NumPy's Mersenne Twister and refitted with
statsmodels."""
import subprocess
import sys

import numpy as np
import statsmodels.api as sm
from scipy.optimize import minimize
from scipy.special import expit, ndtr
from statsmodels.tools.sm_exceptions import PerfectSeparationError

LEVELS = list(range(-14, 5, 3))
CASES = [
    # name, function, lapse ("free" or fixed), [(level, trials, larger)]
    ("reference data", "gauss", "0", list(zip(LEVELS, [10] * 7, [0, 1, 2, 5, 8, 9, 10]))),
    ("lapse at its bound", "gauss", "free", list(zip(LEVELS, [10] * 7, [1, 1, 2, 5, 8, 9, 9]))),
    ("lapse inside", "gauss", "free",
     list(zip(range(-16, 17, 4), [40] * 9, [1, 2, 3, 9, 21, 31, 37, 38, 39]))),
    ("staircase-like", "gauss", "free",
     [(-9, 1, 0), (-8, 2, 0), (-7, 4, 1), (-6, 6, 2), (-5, 7, 4), (-4, 5, 3), (-3, 3, 2),
      (-2, 2, 2), (-1, 1, 1), (0, 1, 0), (2, 1, 1)]),
    ("logistic", "logistic", "0", list(zip(LEVELS, [12] * 7, [0, 2, 3, 6, 9, 11, 12]))),
    ("logistic, lapse free", "logistic", "free",
     list(zip(range(-16, 17, 4), [40] * 9, [1, 2, 3, 9, 21, 31, 37, 38, 39]))),
    ("lapse fixed", "gauss", "0.02", list(zip(LEVELS, [10] * 7, [1, 1, 2, 5, 8, 9, 9]))),
]


def fit_print(program, function, lapse, counts, bootstrap=None):
    args = [program] + (["--bootstrap", *map(str, bootstrap)] if bootstrap else [])
    args += [function, lapse] + [f"{x}:{n}:{k}" for x, n, k in counts]
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout.split("\n")
    fit = [float(v) for v in out[0].split()[1:]]
    boot = [float(v) for v in out[1].split()[1:]] if len(out) > 1 and out[1] else None
    return fit, boot


def cdf(function):
    return ndtr if function == "gauss" else expit


def glm(counts, function):
    x = np.array([c[0] for c in counts], float)
    endog = np.array([[k, n - k] for _, n, k in counts], float)
    link = sm.families.links.probit() if function == "gauss" else sm.families.links.logit()
    result = sm.GLM(endog, sm.add_constant(x), family=sm.families.Binomial(link=link)).fit(
        tol=1e-14, maxiter=200)
    b0, b1 = result.params
    return -b0 / b1, 1 / b1


def nll(params, counts, function, lapse=None):
    mu, sigma = params[0], params[1]
    lam = params[2] if lapse is None else lapse
    total = 0.0
    for x, n, k in counts:
        z = (x - mu) / sigma
        p = lam + (1 - 2 * lam) * cdf(function)(z)
        q = lam + (1 - 2 * lam) * cdf(function)(-z)
        total -= k * np.log(p) + (n - k) * np.log(q)
    return total


def scipy_fit(counts, function, lapse):
    """L-BFGS-B from the no-lapse GLM's fit, polished from where it stops."""
    mu, sigma = glm(counts, function)
    free = lapse == "free"
    start = [mu, sigma] + ([0.03] if free else [])
    bounds = [(-50, 50), (0.05, 100)] + ([(0, 0.06)] if free else [])
    fixed = None if free else float(lapse)
    best = None
    for _ in range(3):
        best = minimize(nll, start, args=(counts, function, fixed), method="L-BFGS-B",
                        bounds=bounds, options={"ftol": 1e-16, "gtol": 1e-11, "maxiter": 10000,
                                                "maxcor": 30})
        start = best.x
    return list(best.x) + ([] if free else [fixed]), best.fun


def saturated(counts):
    """The saturated model's log-likelihood."""
    return sum(k * np.log(k / n) for _, n, k in counts if k) + \
        sum((n - k) * np.log((n - k) / n) for _, n, k in counts if n > k)


def same(got, want, what, rel=1e-6, absolute=1e-9):
    if abs(got - want) > max(rel * abs(want), absolute):
        sys.exit(f"{what}: {got!r}, the checker {want!r}")


def check_fits(program):
    for name, function, lapse, counts in CASES:
        (mu, sigma, lam, ll, deviance), _ = fit_print(program, function, lapse, counts)
        (s_mu, s_sigma, s_lam), s_nll = scipy_fit(counts, function, lapse)
        if lapse == "0":
            g_mu, g_sigma = glm(counts, function)
            same(mu, g_mu, f"{name}: PSE against statsmodels")
            same(sigma, g_sigma, f"{name}: sigma against statsmodels")
        # A PSE near 0 px to a millionth of a pixel: L-BFGS-B stops about there.
        same(mu, s_mu, f"{name}: PSE against scipy", absolute=1e-6)
        same(sigma, s_sigma, f"{name}: sigma against scipy")
        same(lam, s_lam, f"{name}: lapse against scipy", absolute=1e-7)
        same(-ll, s_nll, f"{name}: negative log-likelihood against scipy", rel=1e-9)
        same(deviance, 2 * (saturated(counts) + s_nll), f"{name}: deviance", rel=1e-6)
    ref = fit_print(program, "gauss", "0", CASES[0][3])[0]
    same(ref[0], -5.0, "reference data: the PSE quoted")
    same(ref[1], 3.990302, "reference data: the sigma quoted", rel=5e-7)


def no_fit_reason(counts):
    """fit_print's number for NoFit, or None where a fit exists."""
    ordered = sorted(counts)
    if len(ordered) < 2:
        return 0
    if all(k == 0 for _, _, k in ordered) or all(k == n for _, n, k in ordered):
        return 1
    for middle in range(len(ordered)):
        below, above = ordered[:middle], ordered[middle + 1:]
        if (all(k == 0 for _, _, k in below) and all(k == n for _, n, k in above)) or \
                (all(k == n for _, n, k in below) and all(k == 0 for _, _, k in above)):
            return 2
    return None


def percentile(values):
    values = sorted(values)
    n = len(values)
    low = min(max(int(np.floor((n + 1) * 0.025)), 1), n)
    high = min(max(int(np.ceil((n + 1) * 0.975)), 1), n)
    return values[low - 1], values[high - 1]


def check_bootstrap(program):
    """std::mt19937 seeded with S is NumPy's RandomState(S); each answer one
    53-bit uniform, below P(larger) for "larger"."""
    counts = [(x, 6, k) for x, k in zip(LEVELS, [0, 1, 1, 3, 5, 5, 6])]
    samples, seed = 199, 2027
    (mu, sigma, _, _, deviance), boot = fit_print(program, "gauss", "0", counts,
                                                  (samples, seed))
    rng = np.random.RandomState(seed)
    pses, sigmas, deviances, unfitted = [], [], [], 0
    for _ in range(samples):
        drawn = []
        for x, n, _ in counts:
            p = ndtr((x - mu) / sigma)
            drawn.append((x, n, int(sum(rng.random_sample() < p for _ in range(n)))))
        if no_fit_reason(drawn) is not None:
            unfitted += 1
            continue
        try:
            m, s = glm(drawn, "gauss")
        except PerfectSeparationError:
            # Nearly separated (statsmodels' own test): scipy, polished.
            m, s = mu, sigma
            for _ in range(3):
                m, s = minimize(nll, [m, s], args=(drawn, "gauss", 0.0), method="L-BFGS-B",
                                bounds=[(-50, 50), (1e-3, 100)],
                                options={"ftol": 1e-16, "gtol": 1e-11, "maxiter": 10000}).x
        pses.append(m)
        sigmas.append(s)
        deviances.append(2 * (saturated(drawn) + nll([m, s], drawn, "gauss", 0.0)))
    got_samples, got_unfitted, p_low, p_high, s_low, s_high, dev_p = boot
    if (int(got_samples), int(got_unfitted)) != (len(pses), unfitted):
        sys.exit(f"bootstrap: {got_samples:.0f} refits and {got_unfitted:.0f} left out, "
                 f"the checker {len(pses)} and {unfitted}")
    for got, want, what in [(p_low, percentile(pses)[0], "PSE low"),
                            (p_high, percentile(pses)[1], "PSE high"),
                            (s_low, percentile(sigmas)[0], "sigma low"),
                            (s_high, percentile(sigmas)[1], "sigma high"),
                            (dev_p, (1 + sum(d >= deviance for d in deviances)) / (len(pses) + 1),
                             "deviance p")]:
        same(got, want, f"bootstrap: {what}")
    return len(pses), unfitted


def check_no_fits(program):
    cases = [[(-3, 10, 4)], [(-3, 10, 0), (0, 10, 0)], [(-3, 10, 0), (0, 5, 5), (3, 5, 5)],
             [(-3, 10, 10), (0, 5, 0)], [(-6, 6, 0), (-3, 6, 3), (0, 6, 6)],
             [(-6, 6, 0), (-3, 6, 3), (0, 6, 5)]]
    for counts in cases:
        args = [program, "gauss", "free"] + [f"{x}:{n}:{k}" for x, n, k in counts]
        out = subprocess.run(args, check=True, capture_output=True, text=True).stdout.split()
        reason = no_fit_reason(counts)
        if (out[:2] != ["nofit", str(reason)]) if reason is not None else out[0] != "fit":
            sys.exit(f"{counts}: {out}, expected {reason if reason is not None else 'a fit'}")


def main(program):
    check_fits(program)
    refits, unfitted = check_bootstrap(program)
    check_no_fits(program)
    print(f"fit_test: {len(CASES)} fits equal to statsmodels and scipy; the bootstrap's "
          f"{refits} refits ({unfitted} left out) drawn and fitted alike")


main(sys.argv[1])

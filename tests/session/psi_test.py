"""The psi method's levels, estimates and posterior (session/Psi.cpp, through
psi_print) against a direct NumPy computation on the same answers."""
import random
import subprocess
import sys

import numpy as np
from scipy.special import ndtr

LAPSE = 0.02
TIE = 1e-10


def grids(lowest, highest):
    span = highest - lowest
    pses = np.linspace(lowest, highest, min(2 * span + 1, 161))
    sigmas = np.geomspace(0.5, max(1.0, span / 2), 30)
    return pses, sigmas


def larger(x, pses, sigmas):
    """P(adjustable judged larger | x) on the grid, PSE-major."""
    return LAPSE + (1 - 2 * LAPSE) * ndtr((x - pses[:, None]) / sigmas[None, :])


def entropy(weights):
    q = weights / weights.sum()
    q = q[q > 0]
    return -(q * np.log(q)).sum()


class Reference:
    def __init__(self, lowest, highest):
        self.lowest, self.highest = lowest, highest
        self.pses, self.sigmas = grids(lowest, highest)
        self.posterior = np.full((len(self.pses), len(self.sigmas)),
                                 1 / (len(self.pses) * len(self.sigmas)))

    def next_level(self):
        expected = []
        for x in range(self.lowest, self.highest + 1):
            p = larger(x, self.pses, self.sigmas)
            yes, no = self.posterior * p, self.posterior * (1 - p)
            expected.append(yes.sum() * entropy(yes) + no.sum() * entropy(no))
        expected = np.array(expected)
        return self.lowest + int(np.flatnonzero(expected <= expected.min() + TIE)[0])

    def add(self, x, adjustable_larger):
        p = larger(x, self.pses, self.sigmas)
        self.posterior *= p if adjustable_larger else 1 - p
        self.posterior /= self.posterior.sum()

    def quantile(self, probability):
        marginal = self.posterior.sum(axis=1)
        cell = self.pses[1] - self.pses[0]
        edges = np.concatenate([[0], np.cumsum(marginal)])
        i = int(np.searchsorted(edges[1:], probability))
        return self.pses[i] - cell / 2 + cell * (probability - edges[i]) / marginal[i]

    def estimates(self):
        return (float((self.posterior.sum(axis=1) * self.pses).sum()),
                self.quantile(0.025), self.quantile(0.975),
                float((self.posterior.sum(axis=0) * self.sigmas).sum()))


def run(program, lowest, highest, answers):
    out = subprocess.run([program, str(lowest), str(highest), answers or "-"],
                         check=True, capture_output=True, text=True).stdout.splitlines()
    steps = [[float(v) for v in line.split()] for line in out[:len(answers)]]
    rest = {line.split()[0]: line.split()[1:] for line in out[len(answers):]}
    return steps, int(rest["next"][0]), {k: np.array([float(v) for v in rest[k]])
                                          for k in ("pses", "sigmas", "posterior")}


def close(got, want, what):
    if not np.allclose(got, want, rtol=1e-9, atol=1e-12):
        worst = np.max(np.abs(np.asarray(got) - np.asarray(want)))
        sys.exit(f"{what}: differs by up to {worst}")


def check(program, lowest, highest, answers, name):
    steps, following, final = run(program, lowest, highest, answers)
    ref = Reference(lowest, highest)
    close(final["pses"], ref.pses, f"{name}: PSE grid")
    close(final["sigmas"], ref.sigmas, f"{name}: slope grid")
    for n, (answer, step) in enumerate(zip(answers, steps), 1):
        level = ref.next_level()
        if int(step[0]) != level:
            sys.exit(f"{name}: answer {n} at level {int(step[0])}, least entropy at {level}")
        ref.add(level, answer == "1")
        close(step[1:], ref.estimates(), f"{name}: estimates after answer {n}")
    if following != ref.next_level():
        sys.exit(f"{name}: next level {following}, least entropy at {ref.next_level()}")
    close(final["posterior"], ref.posterior.ravel(), f"{name}: posterior")
    return steps


def observed_run(program, lowest, highest, trials, pse, sigma, seed):
    """A simulated observer answering at the levels the method picks."""
    rng = random.Random(seed)
    answers = ""
    for _ in range(trials):
        _, level, _ = run(program, lowest, highest, answers)
        p = LAPSE + (1 - 2 * LAPSE) * ndtr((level - pse) / sigma)
        answers += "1" if rng.random() < p else "0"
    return answers


def main(program):
    rng = random.Random(37)
    answers = observed_run(program, -20, 20, 40, -5.0, 3.0, 11)
    cases = [
        ("observer", -20, 20, answers),
        ("random answers", -10, 10, "".join(rng.choice("01") for _ in range(30))),
        ("all smaller", -3, 2, "000000"),
        ("wide range", -150, 150, "".join(rng.choice("01") for _ in range(12))),
        ("no answers", -6, 6, ""),
    ]
    for name, lowest, highest, word in cases[1:]:
        check(program, lowest, highest, word, name)
    observer = check(program, *cases[0][1:], "observer")
    pse, low, high = observer[-1][1:4]
    if not low < -5.0 < high or high - low > 8:
        sys.exit(f"observer with PSE -5: estimate {pse} in [{low}, {high}]")
    print(f"psi_test: {len(cases)} runs equal to NumPy; the observer's PSE -5 estimated "
          f"{pse:.3f} [{low:.3f}, {high:.3f}]")


main(sys.argv[1])

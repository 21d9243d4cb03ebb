"""The random trial starts worked out independently of ptalvik: NumPy's
legacy RandomState is seeded as std::mt19937 is, and its raw 32-bit outputs
go through the mapping ptalvik documents (a draw of 0 or 1 for which of a
pair comes first, 0 meaning below; sizes uniform from 2 to a third of the base
radius; outputs of an incomplete last round of the range drawn again)."""
import numpy as np


def drawing(seed):
    """The program's draws from `seed`: between(lowest, highest), a whole
    number in that range, without bias."""
    raw = np.random.RandomState(seed)._bit_generator

    def between(lowest, highest):
        span = highest - lowest + 1
        limit = 2**32 - 2**32 % span
        while True:
            drawn = int(raw.random_raw())
            if drawn < limit:
                return lowest + drawn % span

    return between


def expected_starts(seed, base_radius, count):
    between = drawing(seed)

    starts = []
    while len(starts) < count:
        below_first = between(0, 1) == 0
        for below in (below_first, not below_first):
            size = between(2, max(2, base_radius // 3))
            starts.append(-size if below else size)
    return starts[:count]


def expected_design(seed, bases, repeat, practice):
    """A designed session's trials as (condition, start) pairs: `practice`
    trials of condition 0, then `repeat` blocks of every condition once,
    each block shuffled by Fisher and Yates from the last place down; the
    whole order is drawn first, then each trial's start in turn, below and
    above in shuffled pairs within each condition (the practice trials a
    series of their own). `bases` holds each condition's base radius."""
    between = drawing(seed)

    order = [0] * practice
    for _ in range(repeat):
        block = list(range(len(bases)))
        for i in range(len(block) - 1, 0, -1):
            j = between(0, i)
            block[i], block[j] = block[j], block[i]
        order += block
    pairs = {}  # series -> [second_of_pair, below_first]
    trials = []
    for index, condition in enumerate(order):
        series = "practice" if index < practice else condition
        second, below_first = pairs.get(series, (False, False))
        if not second:
            below_first = between(0, 1) == 0
        below = below_first if not second else not below_first
        pairs[series] = (not second, below_first)
        size = between(2, max(2, bases[condition] // 3))
        trials.append((condition, -size if below else size))
    return trials

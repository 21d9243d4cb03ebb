#pragma once
// Key presses one at a time, each once the one before has been drawn, as
// the press probes send them. A source of drawing reports and keys (the X
// server through XProbe, weston through its keys module) has
//   const char* fault;          why it cannot go on, or nullptr
//   bool Next(long timeoutUs);  handles what comes within the time; true
//                               for a report of drawing
//   void Key(Code code);        presses and releases a key
#include "Process.h"

#include <algorithm>
#include <cstdio>
#include <vector>

template <class Source, class Code> class Presser {
  public:
    // Sends presses ten of `first`, ten of `second`, and so on, at least
    // `intervalUs` apart and `quietUs` after the last drawing reported.
    Presser(Source& source, long intervalUs, long quietUs, Code first, Code second)
        : source_(source), intervalUs_(intervalUs), quietUs_(quietUs), first_(first),
          second_(second) {}

    // Sends the i-th press of a run and waits up to `patienceUs` for its
    // drawing: the latency, or -1 if none.
    double Press(int i, double patienceUs) {
        // A press's drawing may reach the screen in parts; whatever comes
        // before a pause of `quietUs` belongs to the last press, and the
        // next waits for it, so that no two presses are handled together.
        while (!source_.fault) {
            const Clock::time_point now = Clock::now();
            const double left = std::max(intervalUs_ - Microseconds(sent_, now),
                                         quietUs_ - Microseconds(drawn_, now));
            if (left <= 0)
                break;
            if (source_.Next(long(left)))
                drawn_ = Clock::now();
        }
        sent_ = Clock::now();
        source_.Key((i / 10) % 2 ? second_ : first_);
        bool shown = false;
        while (!source_.fault && !shown && Microseconds(sent_, Clock::now()) < patienceUs)
            shown = source_.Next(50000);
        drawn_ = Clock::now();
        return shown ? Microseconds(sent_, drawn_) : -1.0;
    }

    // The timed presses of a run: their latencies, or an empty list with
    // `fault` set to why.
    std::vector<double> Run(int presses, const char* probe) {
        std::vector<double> latencies;
        latencies.reserve(presses);
        int undrawn = 0;
        for (int i = 0; i < presses; ++i) {
            const double latency = Press(i, 100000);
            if (source_.fault) {
                fault = source_.fault;
                return {};
            }
            if (latency >= 0) {
                latencies.push_back(latency);
            } else if (++undrawn > presses / 100) {
                // Once in a while a press can still meet one still being
                // drawn and cancel it out; more often, something is wrong.
                fault = "more than 1 in 100 presses were never drawn";
                return {};
            }
        }
        if (undrawn)
            std::fprintf(stderr, "%s: %d of %d presses drawn with the one before\n", probe, undrawn,
                         presses);
        return latencies;
    }

    const char* fault = nullptr;

  private:
    Source& source_;
    const long intervalUs_, quietUs_;
    const Code first_, second_;
    Clock::time_point sent_ = Clock::now(), drawn_ = sent_;
};

// Waits for a report of drawing from `source`, then for `quietMs` without
// any; false if none came within `seconds` or the source has a fault.
// `each` runs once a turn (the X probe checks that the program still runs).
template <class Source, class Each>
bool SettleOn(Source& source, int seconds, int quietMs, Each each) {
    const Clock::time_point start = Clock::now();
    Clock::time_point last{};
    bool drawn = false;
    while (!source.fault) {
        const Clock::time_point now = Clock::now();
        if (drawn && Microseconds(last, now) > quietMs * 1000.0)
            return true;
        if (Microseconds(start, now) > seconds * 1e6)
            return false;
        if (source.Next(5000)) {
            last = Clock::now();
            drawn = true;
        }
        each();
    }
    return false;
}

// The median of `values`, which it reorders; values must not be empty.
inline double Median(std::vector<double>& values) {
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// A timed run of presses: the CPU time of the program and of the other
// process measured (the X server or the compositor; -1 if not read), in ns,
// and each press's latency; no latencies if the run failed.
struct RunCost {
    long long Program = -1, Other = -1;
    std::vector<double> Latencies;
};

template <class Source, class Code>
RunCost TimePresses(Presser<Source, Code>& presser, Source& source, pid_t program, pid_t other,
                    int presses, const char* probe) {
    RunCost cost;
    const long long programBefore = CpuNanoseconds(program);
    const long long otherBefore = other > 0 ? CpuNanoseconds(other) : -1;
    cost.Latencies = presser.Run(presses, probe);
    if (cost.Latencies.empty())
        return cost;
    // What the last presses left to do (their releases) is theirs too.
    source.Drain(100000);
    const long long programAfter = CpuNanoseconds(program);
    if (programBefore >= 0 && programAfter >= 0)
        cost.Program = programAfter - programBefore;
    if (otherBefore >= 0)
        cost.Other = CpuNanoseconds(other) - otherBefore;
    return cost;
}

// As the press probes print it: program CPU µs per press, median µs from
// press to drawn, the other process's CPU µs per press (-1: not read).
inline void PrintRunCost(RunCost& cost, int presses) {
    std::printf("%.1f %.1f %.1f\n", cost.Program / 1e3 / presses, Median(cost.Latencies),
                cost.Other >= 0 ? cost.Other / 1e3 / presses : -1.0);
}

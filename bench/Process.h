#pragma once
// What the probes from outside know of a process: they start it, and read
// its CPU time and the time on a steady clock.
#include <sys/types.h>

#include <chrono>

using Clock = std::chrono::steady_clock;

inline double Microseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// CPU time of every thread of a process so far, in nanoseconds, from the
// scheduler's own accounting (finer than the ticks of /proc/PID/stat); -1
// if the process cannot be read.
long long CpuNanoseconds(pid_t pid);

// Runs argv[0] with its arguments in a child process; -1 if it cannot fork.
pid_t Start(char* argv[]);

#pragma once
// How the whole-process probes give up: one line on stderr naming the probe,
// and the program under test, if it was started, killed and reaped.
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>

inline int FailAndStop(const char* probe, const char* message, pid_t child) {
    std::fprintf(stderr, "%s: %s\n", probe, message);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

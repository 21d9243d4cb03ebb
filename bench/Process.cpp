/*
 * Starts a program and adds up the CPU time of its threads from /proc.
 */
#include "Process.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

long long CpuNanoseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    long long total = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        long long onCpu = 0;
        // A thread that ends between the listing and this read adds nothing.
        if (stat >> onCpu)
            total += onCpu;
    }
    closedir(dir);
    return total;
}

pid_t Start(char* argv[]) {
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv);
        // Reached only if execvp failed; _Exit leaves without flushing stdio buffers copied from
        // the parent.
        std::_Exit(127);
    }
    return child;
}

#include "PerfControl.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>

PerfControl::PerfControl(const char* fifos) {
    if (!fifos)
        return;
    const std::string both = fifos;
    const std::size_t comma = both.find(',');
    ctlPath_ = both.substr(0, comma);
    if (comma != std::string::npos)
        ackPath_ = both.substr(comma + 1);
}

PerfControl::~PerfControl() {
    if (ctl_ >= 0)
        close(ctl_);
    if (ack_ >= 0)
        close(ack_);
}

bool PerfControl::Open() {
    // Opened for reading and writing, neither waits for perf's end.
    ctl_ = open(ctlPath_.c_str(), O_RDWR | O_CLOEXEC);
    ack_ = open(ackPath_.c_str(), O_RDWR | O_CLOEXEC);
    return ctl_ >= 0 && ack_ >= 0;
}

bool PerfControl::Send(const char* command) {
    if (ctl_ < 0)
        return ctlPath_.empty();
    const std::string line = std::string(command) + "\n";
    if (write(ctl_, line.data(), line.size()) != ssize_t(line.size()))
        return false;
    pollfd answer{ack_, POLLIN, 0};
    char ack[16];
    return poll(&answer, 1, 5000) == 1 && read(ack_, ack, sizeof ack) > 0 &&
           !std::strncmp(ack, "ack", 3);
}

/*
 * Talks to perf over two FIFOs: a command goes down one, and Send returns once the answer has come
 * up the other. Open must come before Send if paths were given.
 */
#include "PerfControl.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>

PerfControl::PerfControl(const char* fifos) {
    if (!fifos)
        return;
    const std::string given = fifos;
    const std::size_t comma = given.find(',');
    ctlPath_ = given.substr(0, comma);
    if (comma == std::string::npos)
        return;
    const std::size_t second = given.find(',', comma + 1);
    // Without a second comma the length is huge and substr stops at the end of the string: "c,a"
    // gives "a".
    ackPath_ = given.substr(comma + 1, second - comma - 1);
    if (second != std::string::npos)
        event_ = given.substr(second + 1);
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
    // With no descriptor, this is success only if no path was given; an unopened or failed control
    // FIFO gives false.
    if (ctl_ < 0)
        return ctlPath_.empty();
    std::string line = command;
    if (!event_.empty())
        line += ' ' + event_;
    line += '\n';
    if (write(ctl_, line.data(), line.size()) != ssize_t(line.size()))
        return false;
    pollfd answer{ack_, POLLIN, 0};
    char ack[16];
    return poll(&answer, 1, 5000) == 1 && read(ack_, ack, sizeof ack) > 0 &&
           !std::strncmp(ack, "ack", 3);
}

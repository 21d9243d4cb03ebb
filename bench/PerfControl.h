#pragma once
// Switches a running `perf record --control fifo:CTL,ACK` on and off, so
// that it samples only what a probe is timing.
#include <string>

class PerfControl {
  public:
    // `fifos` is "CTL,ACK[,EVENT]"; with an event named, only it is
    // switched (perf's own tracking of the processes' memory maps stays on,
    // so that samples taken later still find their functions). With
    // nullptr there is nothing to switch.
    explicit PerfControl(const char* fifos);
    ~PerfControl();
    PerfControl(const PerfControl&) = delete;
    PerfControl& operator=(const PerfControl&) = delete;

    bool Open();
    // Sends "enable" or "disable" and waits (5 s at most) for perf's answer;
    // true at once if there is nothing to switch.
    bool Send(const char* command);

  private:
    std::string ctlPath_, ackPath_, event_;
    int ctl_ = -1, ack_ = -1;
};

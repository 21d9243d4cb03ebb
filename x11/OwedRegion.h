#pragma once
// What of a window the X server has lost and not been given again: the
// areas it exposed that no put has covered since. A put the server
// processed after it reported an exposure covers what it put there: the
// window was on the screen when the server reported the exposure, and the
// put drew over it. Exposures of a window just shown or resized are
// reported before the puts that follow, so those owe nothing.
#include <QRegion>

#include <cstdint>
#include <deque>

class OwedRegion {
  public:
    // A put request of `region`, with the request's sequence number.
    void Put(std::uint32_t sequence, const QRegion& region);
    // An exposure of `area`, reported when the server had processed the
    // requests up to `sequence`.
    void Exposed(std::uint32_t sequence, const QRect& area);
    // What `region` holds of what is owed, owed no longer.
    QRegion Take(const QRegion& region);

  private:
    // The last few puts.
    static constexpr std::size_t kPutsKept = 8;
    struct Request {
        std::uint32_t sequence;
        QRegion region;
    };
    std::deque<Request> puts_;
    QRegion owed_;
};

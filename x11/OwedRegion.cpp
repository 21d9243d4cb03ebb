#include "OwedRegion.h"

namespace {

// Whether request `a` came after request `b`, sequence numbers wrapping.
bool After(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::int32_t>(a - b) > 0;
}

} // namespace

void OwedRegion::Put(std::uint32_t sequence, const QRegion& region) {
    owed_ -= region;
    puts_.push_back(Request{sequence, region});
    if (puts_.size() > kPutsKept)
        puts_.pop_front();
}

void OwedRegion::Exposed(std::uint32_t sequence, const QRect& area) {
    QRegion lost(area);
    // Puts no longer kept may have covered more of it: owed all the same.
    for (const Request& put : puts_)
        if (After(put.sequence, sequence))
            lost -= put.region;
    owed_ += lost;
}

QRegion OwedRegion::Take(const QRegion& region) {
    const QRegion due = region & owed_;
    owed_ -= due;
    return due;
}

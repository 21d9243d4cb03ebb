#pragma once
// The X server's exposures of one window, every one as it reports it, taken
// from Qt: Qt would merge them into paint events that no longer say when
// the server made them, and take the rest of a series from its queue before
// anyone else sees them.
#include <QAbstractNativeEventFilter>
#include <QRect>

#include <cstdint>
#include <functional>

class ExposeWatch final : public QAbstractNativeEventFilter {
  public:
    // `exposed` hears of each exposed area with the sequence number of the
    // last request the server had processed then, and whether more of the
    // same series follow.
    using Exposed = std::function<void(std::uint32_t sequence, const QRect& area, bool more)>;
    ExposeWatch(std::uint32_t window, Exposed exposed);
    ~ExposeWatch() override;
    ExposeWatch(const ExposeWatch&) = delete;
    ExposeWatch& operator=(const ExposeWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    std::uint32_t window_;
    Exposed exposed_;
};

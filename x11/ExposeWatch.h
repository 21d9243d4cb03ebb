#pragma once
// The X server's exposures of one window, as it reports them, before Qt
// turns them into paint events that no longer say when the server made them.
#include <QAbstractNativeEventFilter>
#include <QRect>

#include <cstdint>
#include <functional>

class ExposeWatch final : public QAbstractNativeEventFilter {
  public:
    // `exposed` hears of each exposed area with the sequence number of the
    // last request the server had processed then.
    using Exposed = std::function<void(std::uint32_t sequence, const QRect& area)>;
    ExposeWatch(std::uint32_t window, Exposed exposed);
    ~ExposeWatch() override;
    ExposeWatch(const ExposeWatch&) = delete;
    ExposeWatch& operator=(const ExposeWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    std::uint32_t window_;
    Exposed exposed_;
};

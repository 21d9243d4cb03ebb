/*
 * One worker thread reads the font configuration, then sleeps until ListFamilies() or Wait() sets
 * asked_, which decides whether it lists the families or ends.
 */
#include "FontPreload.h"

#include "platform/Platform.h"

#include <QFontDatabase>

FontPreload::FontPreload() : reader_(&FontPreload::Run, this) {}

FontPreload::~FontPreload() {
    Wait();
}

void FontPreload::Run() {
    platform::ReadFontConfiguration();
    std::unique_lock lock(mutex_);
    read_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return asked_ != Asked::Nothing; });
    if (asked_ != Asked::List)
        return;
    // Listing runs without the mutex, so Wait() can take it meanwhile and go on to join.
    lock.unlock();
    QFontDatabase::families();
}

void FontPreload::ListFamilies() {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return read_; });
        asked_ = Asked::List;
    }
    changed_.notify_all();
}

void FontPreload::Wait() {
    if (!reader_.joinable())
        return;
    {
        // Not asked to list: the thread ends once the configuration is read.
        const std::lock_guard lock(mutex_);
        // A List already asked for stays, so the join also waits for the listing.
        if (asked_ == Asked::Nothing)
            asked_ = Asked::Stop;
    }
    changed_.notify_all();
    reader_.join();
}

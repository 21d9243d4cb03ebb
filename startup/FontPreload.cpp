/*
 * Runs the font reading on a thread that must be joined before destruction.
 */
#include "FontPreload.h"

#include "platform/Platform.h"

FontPreload::FontPreload() : reader_(platform::ReadFontConfiguration) {}

FontPreload::~FontPreload() {
    Wait();
}

void FontPreload::Wait() {
    if (reader_.joinable())
        reader_.join();
}

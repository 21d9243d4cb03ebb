#include "FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

// fontconfig keeps the configuration it loads for every later caller, the
// toolkit included, and loading it is safe from any thread.
FontConfigPreload::FontConfigPreload() : reader_([] { FcInit(); }) {}

FontConfigPreload::~FontConfigPreload() {
    Wait();
}

void FontConfigPreload::Wait() {
    if (reader_.joinable())
        reader_.join();
}

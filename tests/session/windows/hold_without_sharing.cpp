// Holds a file as Excel holds a workbook it has open: read and write, and
// no sharing, so that no other program can open it at all. Reads the path
// (UTF-8) as its first line of input, prints "held" once it has the file,
// and lets it go when its input ends.
#include "session/windows/WideText.h"

#include <cstdio>
#include <iostream>
#include <string>

#include <windows.h>

int main() {
    std::string path;
    if (!std::getline(std::cin, path))
        return 2;
    const auto wide = session::windows::Widen(path);
    const HANDLE file = wide ? CreateFileW(wide->c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                             : INVALID_HANDLE_VALUE;
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "hold_without_sharing: cannot open %s: %s\n", path.c_str(),
                     session::windows::SystemMessage(GetLastError()).c_str());
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
    }
    CloseHandle(file);
    return 0;
}

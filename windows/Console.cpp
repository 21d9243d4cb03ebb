#include "Console.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>

namespace {

bool HasStream(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// Kept at file level because an atexit handler takes no arguments.
UINT previousCodePage = 0;

// The console is the shell's too: it gets its code page back.
void RestoreCodePage() {
    SetConsoleOutputCP(previousCodePage);
}

} // namespace

void AttachParentConsole() {
    const bool out = HasStream(STD_OUTPUT_HANDLE);
    const bool err = HasStream(STD_ERROR_HANDLE);
    // Attaching fails where the parent has no console; the streams then stay as they were.
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!out)
        std::freopen("CONOUT$", "w", stdout);
    if (!err)
        std::freopen("CONOUT$", "w", stderr);
}

bool ErrorsReachSomeone() {
    // The C stream's own handle: AttachParentConsole may have reopened it
    // on the console without the process's standard handle changing.
    const intptr_t stream = _get_osfhandle(_fileno(stderr));
    if (stream == -1 || stream == -2)
        return false;
    return GetFileType(reinterpret_cast<HANDLE>(stream)) != FILE_TYPE_UNKNOWN;
}

void UseUtf8Output() {
    previousCodePage = GetConsoleOutputCP();
    // 0 means no console. The handler is registered only after a change that succeeded.
    if (previousCodePage != 0 && previousCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(RestoreCodePage);
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

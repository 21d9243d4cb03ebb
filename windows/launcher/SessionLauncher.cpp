// ptalvik-session.exe: the session dialog (ptalvik.exe --session-dialog) for
// a double click in Explorer or a Start-menu entry. A shortcut or a batch
// file cannot do it from wherever the ZIP was unpacked without a console
// window flashing; this program is in the GUI subsystem, starts ptalvik.exe
// from its own folder with its own arguments after --session-dialog, and
// ends with its exit code. Plain Win32: it loads no DLL of the packages.
#include <windows.h>

#include <string>

namespace {

// This program's own path, however long.
std::wstring OwnPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), path.size());
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The command line after the program's name, as Windows split it: a quoted
// name ends at its closing quote, another at the first blank.
std::wstring OwnArguments() {
    const wchar_t* line = GetCommandLineW();
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"')
            ++line;
        if (*line)
            ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

bool Valid(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// Windows' own words for the error, in the user's language.
void SayFailure(const std::wstring& program) {
    wchar_t* reason = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, GetLastError(), 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
    const std::wstring message = program + L"\n\n" + (reason ? reason : L"");
    MessageBoxW(nullptr, message.c_str(), L"PTalvik", MB_OK | MB_ICONERROR);
    LocalFree(reason);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    std::wstring program = OwnPath();
    program.resize(program.find_last_of(L"\\/") + 1);
    program += L"ptalvik.exe";
    std::wstring command = L"\"" + program + L"\" --session-dialog";
    if (const std::wstring arguments = OwnArguments(); !arguments.empty())
        command += L" " + arguments;

    // Started from a command line, ptalvik.exe prints into it as it would
    // if started there itself: through this program's streams where they
    // lead somewhere, else into the console this program joins.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    const bool streams = Valid(out) && Valid(err);
    if (streams) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = out;
        startup.hStdError = err;
    } else {
        AttachConsole(ATTACH_PARENT_PROCESS);
    }
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, streams, 0, nullptr,
                        nullptr, &startup, &started)) {
        SayFailure(program);
        return 1;
    }
    CloseHandle(started.hThread);
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(started.hProcess, &status);
    CloseHandle(started.hProcess);
    return static_cast<int>(status);
}

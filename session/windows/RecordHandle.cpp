// The record file with Windows' calls: opened by its wide name for
// appending only (FILE_APPEND_DATA), sharing reading and writing with other
// programs, locked with LockFileEx, flushed with FlushFileBuffers. The file
// is open only while a row is written: a program that opens files without
// sharing, as Excel does, may have it between rows, and a row that finds it
// there is reported like any other that cannot be written.
#include "session/RecordHandle.h"
#include "translations/Translate.h"

#include "WideText.h"

#include <windows.h>

namespace session {

struct RecordHandle::State {
    HANDLE file = INVALID_HANDLE_VALUE;
    std::wstring path;
    bool created = false;
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
};

namespace {

using windows::SystemMessage;

// Reading, and every right that writing takes but that of writing anywhere
// but at the end.
constexpr DWORD kAccess = GENERIC_READ | (FILE_GENERIC_WRITE & ~FILE_WRITE_DATA);

HANDLE OpenWith(const std::wstring& path, DWORD disposition) {
    return CreateFileW(path.c_str(), kAccess, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Opens the file, creating it only where nothing is; `created` says which.
// Another program may create it between our two opens: then we open the
// file it made rather than fail.
HANDLE OpenForAppending(const std::wstring& path, bool& created) {
    created = false;
    for (int attempt = 0;; ++attempt) {
        const HANDLE file = OpenWith(path, OPEN_EXISTING);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_NOT_FOUND)
            return file;
        const HANDLE made = OpenWith(path, CREATE_NEW);
        created = made != INVALID_HANDLE_VALUE;
        if (created || GetLastError() != ERROR_FILE_EXISTS || attempt == 2)
            return made;
    }
}

bool IsDirectory(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string LastError() {
    return SystemMessage(GetLastError());
}

OVERLAPPED At(std::int64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
    return at;
}

} // namespace

std::variant<RecordHandle, std::string> RecordHandle::Open(const std::string& path) {
    const std::optional<std::wstring> wide = windows::Widen(path);
    if (!wide)
        return text::Fill(
            text::translate("ptalvik", "cannot open %1 for appending: the name is not valid UTF-8"),
            {path});
    auto state = std::make_unique<State>();
    state->path = *wide;
    state->file = OpenForAppending(state->path, state->created);
    if (state->file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
            return text::Fill(text::translate("ptalvik",
                                              "%1 is open in another program (Excel?), which "
                                              "keeps others from writing to it: close it "
                                              "there, then start again"),
                              {path});
        if (error == ERROR_ACCESS_DENIED && IsDirectory(state->path))
            return text::Fill(text::translate("ptalvik", "%1 is a directory"), {path});
        return text::Fill(text::translate("ptalvik", "cannot open %1 for appending: %2"),
                          {path, SystemMessage(error)});
    }
    BY_HANDLE_FILE_INFORMATION identity{};
    if (GetFileInformationByHandle(state->file, &identity)) {
        state->volume = identity.dwVolumeSerialNumber;
        state->indexHigh = identity.nFileIndexHigh;
        state->indexLow = identity.nFileIndexLow;
    }
    return RecordHandle(std::move(state));
}

RecordHandle::RecordHandle(std::unique_ptr<State> state) : state_(std::move(state)) {}

RecordHandle::RecordHandle(RecordHandle&& other) noexcept = default;

RecordHandle::~RecordHandle() {
    if (state_)
        Pause();
}

void RecordHandle::RemoveIfCreated() {
    Pause();
    if (state_->created)
        DeleteFileW(state_->path.c_str());
}

std::string RecordHandle::Resume() {
    state_->file = OpenWith(state_->path, OPEN_EXISTING);
    if (state_->file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return text::translate("ptalvik", "the file has been removed or replaced");
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
            return text::translate("ptalvik", "it is open in another program (Excel?), which keeps "
                                              "others from writing to it");
        if (error == ERROR_ACCESS_DENIED)
            return text::Fill(text::translate("ptalvik", "the file is no longer writable (%1)"),
                              {SystemMessage(error)});
        return SystemMessage(error);
    }
    BY_HANDLE_FILE_INFORMATION identity{};
    if (!GetFileInformationByHandle(state_->file, &identity) ||
        identity.dwVolumeSerialNumber != state_->volume ||
        identity.nFileIndexHigh != state_->indexHigh ||
        identity.nFileIndexLow != state_->indexLow) {
        Pause();
        return text::translate("ptalvik", "the file has been removed or replaced");
    }
    return {};
}

void RecordHandle::Pause() {
    if (state_->file != INVALID_HANDLE_VALUE)
        CloseHandle(state_->file);
    state_->file = INVALID_HANDLE_VALUE;
}

void RecordHandle::Lock() {
    OVERLAPPED whole = At(0);
    LockFileEx(state_->file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole);
}

void RecordHandle::Unlock() {
    OVERLAPPED whole = At(0);
    UnlockFileEx(state_->file, 0, MAXDWORD, MAXDWORD, &whole);
}

std::string RecordHandle::Size(std::int64_t& size) {
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(state_->file, &length))
        return LastError();
    size = length.QuadPart;
    return {};
}

std::string RecordHandle::ReadAt(std::int64_t offset, std::string& bytes) {
    OVERLAPPED at = At(offset);
    DWORD got = 0;
    if (!ReadFile(state_->file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, &at) &&
        GetLastError() != ERROR_HANDLE_EOF)
        return LastError();
    bytes.resize(got);
    return {};
}

std::string RecordHandle::Append(std::string_view text, std::size_t& written) {
    DWORD done = 0;
    const bool ok =
        WriteFile(state_->file, text.data(), static_cast<DWORD>(text.size()), &done, nullptr);
    written = done;
    return ok ? std::string() : LastError();
}

std::string RecordHandle::Sync() {
    return FlushFileBuffers(state_->file) ? std::string() : LastError();
}

// The handle may only append; cutting the file back takes one that may
// write anywhere, opened on the same file.
std::string RecordHandle::Truncate(std::int64_t size) {
    const HANDLE writer =
        ReOpenFile(state_->file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, 0);
    if (writer == INVALID_HANDLE_VALUE)
        return LastError();
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = size;
    const bool ok = SetFileInformationByHandle(writer, FileEndOfFileInfo, &end, sizeof end);
    const std::string why = ok ? std::string() : LastError();
    CloseHandle(writer);
    return why;
}

} // namespace session

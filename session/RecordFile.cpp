#include "RecordFile.h"

#include "RecordColumns.h"
#include "translations/Translate.h"

namespace session {

namespace {

// Holds the file's lock for as long as it lives.
class Locked {
  public:
    explicit Locked(RecordHandle& handle) : handle_(handle) { handle_.Lock(); }
    ~Locked() { handle_.Unlock(); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

  private:
    RecordHandle& handle_;
};

// Writes all of `text` in one call. Should that write fall short, a second
// one, for the rest, either completes the line (still under the lock) or
// says why not; then the part that went out is taken back off the end, so
// that no partial line is left behind.
std::string WriteWhole(RecordHandle& handle, const std::string& text, std::int64_t sizeBefore) {
    std::size_t written = 0;
    std::string why = handle.Append(text, written);
    if (why.empty() && written > 0 && written < text.size()) {
        std::size_t rest = 0;
        why = handle.Append(std::string_view(text).substr(written), rest);
        written += rest;
    }
    if (why.empty() && written == text.size())
        return handle.Sync();
    if (why.empty())
        why = text::translate("ptalvik", "the disk took only part of it");
    if (handle.Truncate(sizeBefore).empty())
        handle.Sync();
    return why;
}

std::string CannotRead(const std::string& path, const std::string& why) {
    return text::Fill(text::translate("ptalvik", "cannot read %1: %2"), {path, why});
}

// Empty when the file is empty (then given the header) or begins with it.
std::string CheckOrWriteHeader(RecordHandle& handle, const std::string& path,
                               const std::string& headerLine) {
    const std::string header = headerLine + "\n";
    std::int64_t size = 0;
    if (std::string why = handle.Size(size); !why.empty())
        return CannotRead(path, why);
    if (size == 0) {
        const std::string why = WriteWhole(handle, header, 0);
        return why.empty()
                   ? why
                   : text::Fill(text::translate("ptalvik", "cannot write to %1: %2"), {path, why});
    }
    std::string first(header.size(), '\0');
    if (std::string why = handle.ReadAt(0, first); !why.empty())
        return CannotRead(path, why);
    // A header cut short by a crash before its line end still counts.
    if (first == header || (static_cast<std::int64_t>(first.size()) == size &&
                            first == header.substr(0, header.size() - 1)))
        return {};
    return text::Fill(text::translate("ptalvik",
                                      "%1 is not a PTalvik record file of these columns: "
                                      "its first line is not the header %2"),
                      {path, headerLine});
}

std::string AppendLocked(RecordHandle& handle, const std::string& row) {
    std::int64_t size = 0;
    if (std::string why = handle.Size(size); !why.empty())
        return why;
    std::string last = "\n";
    if (size > 0) {
        if (std::string why = handle.ReadAt(size - 1, last); !why.empty())
            return why;
        if (last.empty())
            return text::translate("ptalvik", "the file was cut short while it was being written");
    }
    // A line cut short by a crash or a power cut is ended, not joined.
    const std::string text = last == "\n" ? row : "\n" + row;
    return WriteWhole(handle, text, size);
}

} // namespace

std::variant<RecordFile, std::string> RecordFile::Open(const std::string& path,
                                                       const std::string& header) {
    auto opened = RecordHandle::Open(path);
    if (auto* refusal = std::get_if<std::string>(&opened))
        return std::move(*refusal);
    RecordHandle& handle = std::get<RecordHandle>(opened);
    std::string error;
    {
        const Locked lock(handle);
        error = CheckOrWriteHeader(handle, path, header);
    }
    if (!error.empty()) {
        handle.RemoveIfCreated();
        return error;
    }
    handle.Pause();
    return RecordFile(std::move(handle), path);
}

RecordFile::RecordFile(RecordHandle handle, std::string path)
    : handle_(std::move(handle)), path_(std::move(path)) {}

std::string RecordFile::Append(const std::string& row) {
    if (std::string why = handle_.Resume(); !why.empty())
        return why;
    std::string why;
    {
        const Locked lock(handle_);
        why = AppendLocked(handle_, row);
    }
    handle_.Pause();
    return why;
}

} // namespace session

#include "RecordFile.h"

#include "RecordColumns.h"
#include "translations/Translate.h"

#include <algorithm>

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

// "adjustment" or "forced-choice" for a header line of either kind, designed
// or not; empty for any other line.
std::string KindOf(const std::string& line) {
    const auto begins = [&line](const std::string& header) {
        return line.compare(0, header.size(), header) == 0 &&
               (line.size() == header.size() || line[header.size()] == ',');
    };
    if (begins(record::HeaderLine()))
        return "adjustment";
    if (begins(record::ChoiceHeaderLine()))
        return "forced-choice";
    return {};
}

// Why a file of another kind of record cannot be appended to; empty where
// the kinds are the same or the file's is none.
std::string OtherKind(RecordHandle& handle, std::int64_t size, const std::string& path,
                      const std::string& headerLine) {
    constexpr std::int64_t kLongestHeader = 4096;
    std::string first(static_cast<std::size_t>(std::min(size, kLongestHeader)), '\0');
    if (!handle.ReadAt(0, first).empty())
        return {};
    const std::string theirs = KindOf(first.substr(0, first.find('\n')));
    const std::string ours = KindOf(headerLine);
    if (theirs.empty() || theirs == ours)
        return {};
    return text::Fill(theirs == "adjustment"
                          ? text::translate("ptalvik", "%1 holds the trials of adjustment: a "
                                                       "forced-choice session cannot be "
                                                       "appended to it; give another file")
                          : text::translate("ptalvik", "%1 holds forced-choice answers: an "
                                                       "adjustment session cannot be appended "
                                                       "to it; give another file"),
                      {path});
}

// Empty when the file is empty (then given the header, which `last`
// keeps) or begins with it.
std::string CheckOrWriteHeader(RecordHandle& handle, const std::string& path,
                               const std::string& headerLine, RecordFile::Written& last) {
    const std::string header = headerLine + "\n";
    std::int64_t size = 0;
    if (std::string why = handle.Size(size); !why.empty())
        return CannotRead(path, why);
    if (size == 0) {
        const std::string why = WriteWhole(handle, header, 0);
        if (!why.empty())
            return text::Fill(text::translate("ptalvik", "cannot write to %1: %2"), {path, why});
        last = {static_cast<std::int64_t>(header.size()), header};
        return {};
    }
    std::string first(header.size(), '\0');
    if (std::string why = handle.ReadAt(0, first); !why.empty())
        return CannotRead(path, why);
    // A header cut short by a crash before its line end still counts.
    if (first == header || (static_cast<std::int64_t>(first.size()) == size &&
                            first == header.substr(0, header.size() - 1)))
        return {};
    if (std::string why = OtherKind(handle, size, path, headerLine); !why.empty())
        return why;
    return text::Fill(text::translate("ptalvik",
                                      "%1 is not a PTalvik record file of these columns: "
                                      "its first line is not the header %2"),
                      {path, headerLine});
}

// Whether what this program last wrote is still where it put it. A file
// removed and made anew under the same name can get the same identity
// (a reused inode, a FAT directory entry): its contents tell it apart.
std::string CheckStillOurs(RecordHandle& handle, const RecordFile::Written& last) {
    if (last.Text.empty())
        return {};
    std::string there(last.Text.size(), '\0');
    if (std::string why = handle.ReadAt(last.End - static_cast<std::int64_t>(there.size()), there);
        !why.empty())
        return why;
    return there == last.Text ? std::string()
                              : text::translate("ptalvik", "the file has been removed or replaced");
}

std::string AppendLocked(RecordHandle& handle, const std::string& row, RecordFile::Written& last) {
    if (std::string why = CheckStillOurs(handle, last); !why.empty())
        return why;
    std::int64_t size = 0;
    if (std::string why = handle.Size(size); !why.empty())
        return why;
    std::string end = "\n";
    if (size > 0) {
        if (std::string why = handle.ReadAt(size - 1, end); !why.empty())
            return why;
        if (end.empty())
            return text::translate("ptalvik", "the file was cut short while it was being written");
    }
    // A line cut short by a crash or a power cut is ended, not joined.
    const std::string text = end == "\n" ? row : "\n" + row;
    std::string why = WriteWhole(handle, text, size);
    if (why.empty())
        last = {size + static_cast<std::int64_t>(text.size()), text};
    return why;
}

} // namespace

std::variant<RecordFile, std::string> RecordFile::Open(const std::string& path,
                                                       const std::string& header) {
    auto opened = RecordHandle::Open(path);
    if (auto* refusal = std::get_if<std::string>(&opened))
        return std::move(*refusal);
    RecordHandle& handle = std::get<RecordHandle>(opened);
    std::string error;
    Written last;
    {
        const Locked lock(handle);
        error = CheckOrWriteHeader(handle, path, header, last);
    }
    if (!error.empty()) {
        handle.RemoveIfCreated();
        return error;
    }
    handle.Pause();
    return RecordFile(std::move(handle), path, std::move(last));
}

RecordFile::RecordFile(RecordHandle handle, std::string path, Written last)
    : handle_(std::move(handle)), path_(std::move(path)), last_(std::move(last)) {}

std::string RecordFile::Append(const std::string& row) {
    if (std::string why = handle_.Resume(); !why.empty())
        return why;
    std::string why;
    {
        const Locked lock(handle_);
        why = AppendLocked(handle_, row, last_);
    }
    handle_.Pause();
    return why;
}

} // namespace session

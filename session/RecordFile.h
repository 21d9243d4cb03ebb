#pragma once
// A record file open for appending rows that survive a crash: each row goes
// out as one append, under an exclusive lock that other PTalvik programs
// appending to the same file also take, and reaches the disk before Append
// returns. The system's calls are behind RecordHandle.
#include "RecordColumns.h"
#include "RecordHandle.h"

#include <cstdint>
#include <string>
#include <variant>

namespace session {

class RecordFile {
  public:
    // Opens `path` for appending, creating it if need be, and writes
    // `header` (without its line end) when it is empty. Refuses, changing
    // nothing, a directory, a file that cannot be opened for appending, and a
    // file whose first line is not exactly that header. The error is one line.
    static std::variant<RecordFile, std::string>
    Open(const std::string& path, const std::string& header = record::HeaderLine());

    RecordFile(RecordFile&& other) noexcept = default;
    RecordFile& operator=(RecordFile&&) = delete;

    // Appends `row` (one line, ending in '\n'), ending first a line that the
    // file was left without its end. Empty when the row is on the disk;
    // otherwise why not, and the file is as it was.
    std::string Append(const std::string& row);

    const std::string& Path() const { return path_; }

    // The last text this program wrote and the offset where it ends; Text
    // is empty until it has written something.
    struct Written {
        std::int64_t End = 0;
        std::string Text;
    };

  private:
    RecordFile(RecordHandle handle, std::string path, Written last);

    RecordHandle handle_;
    std::string path_;
    Written last_;
};

} // namespace session

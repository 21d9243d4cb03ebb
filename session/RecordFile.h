#pragma once
// A record file open for appending rows that survive a crash: each row goes
// out as one write on a descriptor opened with O_APPEND, under an exclusive
// lock that other PTalvik programs appending to the same file also take,
// and reaches the disk (fdatasync) before Append returns.
#include "RecordColumns.h"

#include <string>
#include <sys/types.h>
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

    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&&) = delete;
    ~RecordFile();

    // Appends `row` (one line, ending in '\n'), ending first a line that the
    // file was left without its end. Empty when the row is on the disk;
    // otherwise why not, and the file is as it was.
    std::string Append(const std::string& row);

    const std::string& Path() const { return path_; }

  private:
    RecordFile(int fd, std::string path);
    // Empty when the path still names the file that was opened, and it may
    // still be written.
    std::string StillOurs() const;

    int fd_ = -1;
    std::string path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace session

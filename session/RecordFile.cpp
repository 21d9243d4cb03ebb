#include "RecordFile.h"

#include "RecordColumns.h"
#include "translations/Translate.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace session {

namespace {

std::string Why() {
    return std::strerror(errno);
}

// Holds the file's lock for as long as it lives.
class Lock {
  public:
    explicit Lock(int fd) : fd_(fd) {
        while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~Lock() { flock(fd_, LOCK_UN); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

  private:
    int fd_;
};

// Writes all of `text` in one call. Should that write fall short, a second
// one, for the rest, either completes the line (still under the lock) or
// says why not; then the part that went out is taken back off the end, so
// that no partial line is left behind.
std::string WriteWhole(int fd, const std::string& text, off_t sizeBefore) {
    ssize_t written = write(fd, text.data(), text.size());
    if (written > 0 && written < static_cast<ssize_t>(text.size())) {
        const ssize_t rest = write(fd, text.data() + written, text.size() - written);
        written = rest < 0 ? rest : written + rest;
    }
    if (written == static_cast<ssize_t>(text.size()))
        return fdatasync(fd) == 0 ? std::string() : Why();
    const std::string why =
        written < 0 ? Why() : text::translate("ptalvik", "the disk took only part of it");
    if (ftruncate(fd, sizeBefore) == 0)
        fdatasync(fd);
    return why;
}

// Opens the file, creating it only where nothing is; `created` says which.
// Another program may create it between our two opens: then we open the
// file it made rather than fail.
int OpenForAppending(const std::string& path, bool& created) {
    created = false;
    const int flags = O_RDWR | O_APPEND | O_CLOEXEC;
    for (int attempt = 0;; ++attempt) {
        const int fd = open(path.c_str(), flags);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        const int made = open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
        created = made >= 0;
        if (made >= 0 || errno != EEXIST || attempt == 2)
            return made;
    }
}

std::string CannotRead(const std::string& path) {
    return text::Fill(text::translate("ptalvik", "cannot read %1: %2"), {path, Why()});
}

// Empty when the file is empty (then given the header) or begins with it.
std::string CheckOrWriteHeader(int fd, const std::string& path, const std::string& headerLine) {
    const std::string header = headerLine + "\n";
    struct stat status {};
    if (fstat(fd, &status) != 0)
        return CannotRead(path);
    if (status.st_size == 0) {
        const std::string why = WriteWhole(fd, header, 0);
        return why.empty()
                   ? why
                   : text::Fill(text::translate("ptalvik", "cannot write to %1: %2"), {path, why});
    }
    std::string first(header.size(), '\0');
    const ssize_t got = pread(fd, first.data(), first.size(), 0);
    if (got < 0)
        return CannotRead(path);
    first.resize(static_cast<std::size_t>(got));
    // A header cut short by a crash before its line end still counts.
    if (first == header ||
        (static_cast<off_t>(got) == status.st_size && first == header.substr(0, header.size() - 1)))
        return {};
    return text::Fill(text::translate("ptalvik",
                                      "%1 is not a PTalvik record file of these columns: "
                                      "its first line is not the header %2"),
                      {path, headerLine});
}

} // namespace

std::variant<RecordFile, std::string> RecordFile::Open(const std::string& path,
                                                       const std::string& header) {
    bool created = false;
    const int fd = OpenForAppending(path, created);
    if (fd < 0) {
        if (errno == EISDIR)
            return text::Fill(text::translate("ptalvik", "%1 is a directory"), {path});
        return text::Fill(text::translate("ptalvik", "cannot open %1 for appending: %2"),
                          {path, Why()});
    }
    RecordFile file(fd, path);
    std::string error;
    {
        const Lock lock(fd);
        error = CheckOrWriteHeader(fd, path, header);
    }
    if (!error.empty()) {
        if (created)
            unlink(path.c_str());
        return error;
    }
    return file;
}

RecordFile::RecordFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
    struct stat status {};
    if (fstat(fd_, &status) == 0) {
        device_ = status.st_dev;
        inode_ = status.st_ino;
    }
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), device_(other.device_), inode_(other.inode_) {
    other.fd_ = -1;
}

RecordFile::~RecordFile() {
    if (fd_ >= 0)
        close(fd_);
}

std::string RecordFile::StillOurs() const {
    struct stat status {};
    if (stat(path_.c_str(), &status) != 0 || status.st_dev != device_ || status.st_ino != inode_)
        return text::translate("ptalvik", "the file has been removed or replaced");
    // Rows written through a descriptor opened earlier would otherwise go
    // on landing in a file the user has since made read-only.
    if (access(path_.c_str(), W_OK) != 0)
        return text::Fill(text::translate("ptalvik", "the file is no longer writable (%1)"),
                          {Why()});
    return {};
}

std::string RecordFile::Append(const std::string& row) {
    if (std::string why = StillOurs(); !why.empty())
        return why;
    const Lock lock(fd_);
    struct stat status {};
    if (fstat(fd_, &status) != 0)
        return Why();
    char last = '\n';
    if (status.st_size > 0 && pread(fd_, &last, 1, status.st_size - 1) != 1)
        return Why();
    // A line cut short by a crash or a power cut is ended, not joined.
    const std::string text = last == '\n' ? row : "\n" + row;
    return WriteWhole(fd_, text, status.st_size);
}

} // namespace session

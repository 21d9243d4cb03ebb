// The record file with POSIX calls: a descriptor opened with O_APPEND and
// kept for the whole session, flock for the lock, fdatasync for the disk.
#include "session/RecordHandle.h"
#include "translations/Translate.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace session {

struct RecordHandle::State {
    int fd = -1;
    std::string path;
    bool created = false;
    dev_t device = 0;
    ino_t inode = 0;
};

namespace {

std::string Why() {
    return std::strerror(errno);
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

} // namespace

std::variant<RecordHandle, std::string> RecordHandle::Open(const std::string& path) {
    auto state = std::make_unique<State>();
    state->fd = OpenForAppending(path, state->created);
    if (state->fd < 0) {
        if (errno == EISDIR)
            return text::Fill(text::translate("ptalvik", "%1 is a directory"), {path});
        return text::Fill(text::translate("ptalvik", "cannot open %1 for appending: %2"),
                          {path, Why()});
    }
    state->path = path;
    struct stat status {};
    if (fstat(state->fd, &status) == 0) {
        state->device = status.st_dev;
        state->inode = status.st_ino;
    }
    return RecordHandle(std::move(state));
}

RecordHandle::RecordHandle(std::unique_ptr<State> state) : state_(std::move(state)) {}

RecordHandle::RecordHandle(RecordHandle&& other) noexcept = default;

RecordHandle::~RecordHandle() {
    if (state_ && state_->fd >= 0)
        close(state_->fd);
}

void RecordHandle::RemoveIfCreated() {
    if (state_->created)
        unlink(state_->path.c_str());
}

std::string RecordHandle::Resume() {
    struct stat status {};
    if (stat(state_->path.c_str(), &status) != 0 || status.st_dev != state_->device ||
        status.st_ino != state_->inode)
        return text::translate("ptalvik", "the file has been removed or replaced");
    // Rows written through a descriptor opened earlier would otherwise go
    // on landing in a file the user has since made read-only.
    if (access(state_->path.c_str(), W_OK) != 0)
        return text::Fill(text::translate("ptalvik", "the file is no longer writable (%1)"),
                          {Why()});
    return {};
}

void RecordHandle::Pause() {}

void RecordHandle::Lock() {
    while (flock(state_->fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

void RecordHandle::Unlock() {
    flock(state_->fd, LOCK_UN);
}

std::string RecordHandle::Size(std::int64_t& size) {
    struct stat status {};
    if (fstat(state_->fd, &status) != 0)
        return Why();
    size = status.st_size;
    return {};
}

std::string RecordHandle::ReadAt(std::int64_t offset, std::string& bytes) {
    const ssize_t got = pread(state_->fd, bytes.data(), bytes.size(), offset);
    if (got < 0)
        return Why();
    bytes.resize(static_cast<std::size_t>(got));
    return {};
}

std::string RecordHandle::Append(std::string_view text, std::size_t& written) {
    const ssize_t done = write(state_->fd, text.data(), text.size());
    written = done > 0 ? static_cast<std::size_t>(done) : 0;
    return done < 0 ? Why() : std::string();
}

std::string RecordHandle::Sync() {
    return fdatasync(state_->fd) == 0 ? std::string() : Why();
}

std::string RecordHandle::Truncate(std::int64_t size) {
    return ftruncate(state_->fd, size) == 0 ? std::string() : Why();
}

} // namespace session

#pragma once
// The record file through the platform's own calls (posix/ or windows/; the
// build picks one): the few operations the record writer is made of. Each
// call that can fail returns empty when it worked, otherwise why not, in a
// few words of the system's.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace session {

class RecordHandle {
  public:
    // Opens `path` (UTF-8) for appending only, creating it where nothing
    // is. Otherwise the refusal, one line naming the file and the cause.
    static std::variant<RecordHandle, std::string> Open(const std::string& path);

    RecordHandle(RecordHandle&& other) noexcept;
    RecordHandle& operator=(RecordHandle&&) = delete;
    ~RecordHandle();

    // Takes back an Open that created the file: the file is removed.
    void RemoveIfCreated();

    // Before a row: empty when the path still names the file that was
    // opened and it may still be written; the handle is then ready.
    std::string Resume();
    // After a row. Windows closes the file until the next one, so that a
    // program that opens files without sharing (Excel) may have it between
    // rows; POSIX keeps it open.
    void Pause();

    // An exclusive lock on the whole file, which every PTalvik program that
    // appends to it also takes; Lock waits for it.
    void Lock();
    void Unlock();

    std::string Size(std::int64_t& size);
    // Reads up to bytes.size() bytes from `offset`, then cuts `bytes` to
    // what was there.
    std::string ReadAt(std::int64_t offset, std::string& bytes);
    // Appends `text` in one call; `written` says how much of it went out.
    std::string Append(std::string_view text, std::size_t& written);
    // Returns once what was written is on the disk.
    std::string Sync();
    std::string Truncate(std::int64_t size);

  private:
    struct State;
    explicit RecordHandle(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace session

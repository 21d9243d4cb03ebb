#include "Populate.h"

#include <sys/mman.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kPage = 4096;
// Beyond four threads they wait on each other in the kernel (one file's
// pages), and below a MiB a slice costs less than handing it over.
constexpr unsigned kMostThreads = 4;
constexpr std::size_t kLeastSlice = std::size_t(1) << 20;

void Populate(char* from, std::size_t bytes) {
    madvise(from, bytes, MADV_POPULATE_WRITE);
}

// Threads that make pages for the caller's, kept from their first use to
// the end of the process: started anew each time, they would cost more than
// a small screen's pages, and their time would be lost to whoever reads the
// process's threads.
class Helpers {
  public:
    static Helpers& Instance() {
        static Helpers* helpers = new Helpers; // never destroyed: they never end
        return *helpers;
    }

    // Populates the slices, the first on the caller's thread.
    void Run(const std::vector<std::pair<char*, std::size_t>>& slices) {
        std::unique_lock lock(mutex_);
        Start(slices.size() - 1);
        jobs_.assign(slices.begin() + 1, slices.end());
        pending_ = jobs_.size();
        work_.notify_all();
        lock.unlock();
        Populate(slices.front().first, slices.front().second);
        lock.lock();
        // A slice no thread took is this one's to make.
        while (!jobs_.empty())
            RunJob(lock);
        done_.wait(lock, [this] { return pending_ == 0; });
    }

  private:
    void Start(std::size_t wanted) {
        try {
            while (threads_ < wanted) {
                std::thread([this] { Serve(); }).detach();
                ++threads_;
            }
        } catch (const std::system_error&) {
            // No more threads to be had: the caller's makes the rest.
        }
    }

    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            work_.wait(lock, [this] { return !jobs_.empty(); });
            RunJob(lock);
        }
    }

    // Takes a slice and makes its pages, `lock` let go meanwhile.
    void RunJob(std::unique_lock<std::mutex>& lock) {
        const auto [from, bytes] = jobs_.back();
        jobs_.pop_back();
        lock.unlock();
        Populate(from, bytes);
        lock.lock();
        if (--pending_ == 0)
            done_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable work_, done_;
    std::vector<std::pair<char*, std::size_t>> jobs_;
    std::size_t pending_ = 0;
    std::size_t threads_ = 0;
};

} // namespace

void PopulateWritable(void* memory, std::size_t bytes) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto count =
        std::max<std::size_t>(1, std::min<std::size_t>({cores, kMostThreads, bytes / kLeastSlice}));
    const std::size_t slice = (bytes / count + kPage - 1) / kPage * kPage;
    std::vector<std::pair<char*, std::size_t>> slices;
    for (std::size_t from = 0; from < bytes; from += slice)
        slices.emplace_back(static_cast<char*>(memory) + from, std::min(slice, bytes - from));
    if (slices.size() == 1)
        Populate(slices.front().first, slices.front().second);
    else if (!slices.empty())
        Helpers::Instance().Run(slices);
}

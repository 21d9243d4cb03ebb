/*
 * Images of at least 2 MiB get an aligned heap block, advised before anything touches it and then
 * lent to QImage; smaller or empty ones, and failed allocations, use QImage's own memory.
 */
#include "HugePageImage.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

// Asks for huge pages under [begin, begin + bytes) where whole ones fit.
void AdviseHugePages(const void* begin, std::size_t bytes) {
    const auto from = (reinterpret_cast<std::uintptr_t>(begin) + kHugePage - 1) & ~(kHugePage - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(begin) + bytes) & ~(kHugePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

} // namespace

QImage NewHugePageImage(QSize size, QImage::Format format) {
    const int depth = QImage(1, 1, format).depth();
    // Scan lines are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so 12 bytes.
    const qsizetype stride = (qsizetype(size.width()) * depth + 31) / 32 * 4;
    const qsizetype bytes = stride * size.height();
    if (size.isEmpty() || bytes < qsizetype(kHugePage))
        return QImage(size, format);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (std::size_t(bytes) + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, rounded);
    if (!memory)
        return QImage(size, format);
    AdviseHugePages(memory, rounded);
    // QImage does not own a buffer passed in; the cleanup function frees it once the last image
    // sharing it is gone.
    return QImage(
        static_cast<uchar*>(memory), size.width(), size.height(), stride, format,
        [](void* data) { std::free(data); }, memory);
}

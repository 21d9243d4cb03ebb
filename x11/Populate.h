#pragma once
// Fresh memory's pages, made before they are first written. The kernel
// makes a page at a time, and making a screen's worth costs more than
// drawing it: shared memory the size of a 7680 x 4320 screen takes 75 ms on
// one thread, a third of that on four, since threads on other cores make
// other pages at the same time.
#include <cstddef>

// Makes every page of [memory, memory + bytes), writable, on this thread
// and up to three more, which then wait for the next call. Where the kernel
// cannot (before Linux 5.14), the pages are made as they are first written
// instead.
void PopulateWritable(void* memory, std::size_t bytes);

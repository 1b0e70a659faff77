// Mapping a fresh buffer's pages in one request before it is written, and the memory of the large pictures.
// Written page by page, every first touch of a page is a fault of its own, and on the virtual machines we
// play and test on each costs several microseconds: the pictures and the window's pixels took about 2,500
// of them before the title was shown. Worse, on some of these machines the first write from the program
// to each 4 KiB page still costs 15 to 20 µs after the kernel has mapped it, while a 2 MiB huge page costs
// about as much as one small page: the large pictures are therefore given memory of their own, in whole
// huge pages where the kernel allows them.
#pragma once

#include <cstddef>

namespace mirandel {

// Only the pages wholly inside the buffer, and only for buffers of 256 KiB and more; does nothing where the
// kernel cannot (before Linux 5.14), since the pages are then mapped as they are written.
void prefaultForWriting(void* data, std::size_t bytes);

// Memory for pixels, from 256 KiB on in 2 MiB huge pages asked for with MADV_HUGEPAGE and mapped at once
// (where the kernel gives none, they are small pages as any other memory): a buffer of a huge page or more
// in a mapping of its own, rounded up to whole huge pages; a smaller one sharing huge pages with others, its
// memory kept for the next buffer of its size once given back. Smaller buffers come from the ordinary heap.
// Throws std::bad_alloc.
void* allocatePixels(std::size_t bytes);
// Gives back what allocatePixels gave for the same number of bytes.
void releasePixels(void* data, std::size_t bytes) noexcept;

// The allocator of the pictures' pixel vectors.
template <typename T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <typename U>
    PixelAllocator(const PixelAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(allocatePixels(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { releasePixels(p, n * sizeof(T)); }
    friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

}  // namespace mirandel

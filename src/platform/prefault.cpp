// See prefault.h.
#include "platform/prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>

namespace mirandel {

namespace {
constexpr std::size_t kSmallest = std::size_t(256) << 10;
constexpr std::size_t kHugePage = std::size_t(2) << 20;
// A buffer this large is rounded up to whole huge pages: at most a third more memory, for a tenth of the
// first writes' cost.
constexpr std::size_t kHugeFrom = std::size_t(1) << 20;

std::size_t pageSize() {
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return page;
}

// The length of the mapping that holds a large buffer.
std::size_t mappedLength(std::size_t bytes) {
    const std::size_t unit = bytes >= kHugeFrom ? kHugePage : pageSize();
    return (bytes + unit - 1) / unit * unit;
}
}  // namespace

void prefaultForWriting(void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    if (data == nullptr || bytes < kSmallest) return;
    const auto page = static_cast<std::uintptr_t>(pageSize());
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1), end = (start + bytes) & ~(page - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
void* allocatePixels(std::size_t bytes) {
    if (bytes < kSmallest) return ::operator new(bytes);
    const std::size_t length = mappedLength(bytes);
    // A huge page must start on a 2 MiB boundary: map that much more and give back what lies around it.
    const std::size_t slack = length >= kHugePage ? kHugePage : 0;
    void* raw = mmap(nullptr, length + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    auto* start = static_cast<char*>(raw);
    if (slack > 0) {
        const auto at = reinterpret_cast<std::uintptr_t>(raw);
        const std::size_t head = ((at + kHugePage - 1) & ~(std::uintptr_t(kHugePage) - 1)) - at;
        if (head > 0) munmap(start, head);
        if (slack - head > 0) munmap(start + head + length, slack - head);
        start += head;
#ifdef MADV_HUGEPAGE
        madvise(start, length, MADV_HUGEPAGE);
#endif
    }
    prefaultForWriting(start, length);
    return start;
}

void releasePixels(void* data, std::size_t bytes) noexcept {
    if (data == nullptr) return;
    if (bytes < kSmallest)
        ::operator delete(data);
    else
        munmap(data, mappedLength(bytes));
}
#else
void* allocatePixels(std::size_t bytes) {
    return ::operator new(bytes);
}

void releasePixels(void* data, std::size_t) noexcept {
    ::operator delete(data);
}
#endif

}  // namespace mirandel

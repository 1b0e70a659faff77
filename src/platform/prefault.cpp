// See prefault.h.
#include "platform/prefault.h"

#ifndef _WIN32
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace mirandel {

namespace {
[[maybe_unused]] constexpr std::size_t kSmallest = std::size_t(256) << 10;
constexpr std::size_t kHugePage = std::size_t(2) << 20;

#ifndef _WIN32
[[maybe_unused]] std::size_t pageSize() {
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return page;
}
#endif

// The length of the mapping that holds a buffer of a huge page or more: whole huge pages.
[[maybe_unused]] std::size_t mappedLength(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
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
namespace {
// A 2 MiB-aligned mapping of length bytes (a whole number of huge pages), asked for in huge pages and
// mapped at once.
char* mapHugePages(std::size_t length) {
    // A huge page must start on a 2 MiB boundary: map that much more and give back what lies around it.
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    auto* start = static_cast<char*>(raw);
    const auto at = reinterpret_cast<std::uintptr_t>(raw);
    const std::size_t head = ((at + kHugePage - 1) & ~(std::uintptr_t(kHugePage) - 1)) - at;
    if (head > 0) munmap(start, head);
    if (kHugePage - head > 0) munmap(start + head + length, kHugePage - head);
    start += head;
#ifdef MADV_HUGEPAGE
    madvise(start, length, MADV_HUGEPAGE);
#endif
    prefaultForWriting(start, length);
    return start;
}

// The pictures under a huge page's size share huge pages: the four 1x pictures and the sprite sheet are
// about 2 MiB together. A picture's memory given back is kept for the next picture of its size (the same
// few sizes come and go: a surface's picture kept aside and put back), never returned to the system.
class SharedHugePages {
  public:
    static constexpr std::size_t kSlot = std::size_t(64) << 10;

    static std::size_t slotSize(std::size_t bytes) { return (bytes + kSlot - 1) / kSlot * kSlot; }

    void* take(std::size_t bytes) {
        const std::size_t size = slotSize(bytes);
        const std::lock_guard<std::mutex> hold(mutex_);
        for (auto it = freed_.begin(); it != freed_.end(); ++it)
            if (it->size == size) {
                void* p = it->at;
                freed_.erase(it);
                return p;
            }
        for (Chunk& c : chunks_)
            if (kHugePage - c.used >= size) {
                void* p = c.start + c.used;
                c.used += size;
                return p;
            }
        chunks_.push_back({mapHugePages(kHugePage), size});
        return chunks_.back().start;
    }

    void give(void* p, std::size_t bytes) {
        const std::lock_guard<std::mutex> hold(mutex_);
        freed_.push_back({slotSize(bytes), p});
    }

  private:
    struct Chunk {
        char* start;
        std::size_t used;
    };
    struct Slot {
        std::size_t size;
        void* at;
    };
    std::mutex mutex_;
    std::vector<Chunk> chunks_;
    std::vector<Slot> freed_;
};

// Never destroyed: pictures may be given back while the program ends.
SharedHugePages& sharedHugePages() {
    static auto* shared = new SharedHugePages;
    return *shared;
}
}  // namespace

void* allocatePixels(std::size_t bytes) {
    if (bytes < kSmallest) return ::operator new(bytes);
    if (bytes < kHugePage) return sharedHugePages().take(bytes);
    return mapHugePages(mappedLength(bytes));
}

void releasePixels(void* data, std::size_t bytes) noexcept {
    if (data == nullptr) return;
    if (bytes < kSmallest)
        ::operator delete(data);
    else if (bytes < kHugePage)
        sharedHugePages().give(data, bytes);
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

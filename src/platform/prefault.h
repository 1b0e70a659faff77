// Mapping a fresh buffer's pages in one request before it is written. Written page by page, every first
// touch of a page is a fault of its own, and on the virtual machines we play and test on each costs several
// microseconds: the pictures and the window's pixels took about 2,500 of them before the title was shown.
#pragma once

#include <cstddef>

namespace mirandel {

// Only the pages wholly inside the buffer, and only for buffers of 256 KiB and more; does nothing where the
// kernel cannot (before Linux 5.14), since the pages are then mapped as they are written.
void prefaultForWriting(void* data, std::size_t bytes);

}  // namespace mirandel

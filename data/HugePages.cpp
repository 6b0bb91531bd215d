#include "data/HugePages.h"

#include <cstdint>
#include <sys/mman.h>

namespace hugepages {

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

std::size_t rounded(std::size_t bytes) {
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

} // namespace

void* allocate(std::size_t bytes) {
    if (bytes < MinBytes)
        return ::operator new(bytes);
    const std::size_t size = rounded(bytes);
    // One huge page more than needed, so that an aligned start lies inside; the rest goes back.
    void* mapped = ::mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + HugePage - 1) / HugePage * HugePage;
    if (aligned > start)
        ::munmap(mapped, aligned - start);
    if (const std::uintptr_t tail = start + size + HugePage - (aligned + size); tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
#ifdef MADV_HUGEPAGE
    // Only a request: without huge pages the memory is ordinary memory.
    (void)::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(aligned);
}

void release(void* p, std::size_t bytes) noexcept {
    if (bytes < MinBytes)
        ::operator delete(p);
    else
        ::munmap(p, rounded(bytes));
}

} // namespace hugepages

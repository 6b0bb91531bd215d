#pragma once
// Memory for the large tables that a read of a whole data file fills at once (the rows of the
// SSP table, the block buffer). Filling fresh memory costs a page fault per 4 KiB page, and on
// virtual machines a fault costs as much as reading several pages of the file; memory of 1 MiB
// and more is therefore taken whole from the system in 2 MiB steps, asking for huge pages where
// the system gives them on request (transparent huge pages in "madvise" mode), so that it fills
// with a fault per 2 MiB. Where the system gives none, it is ordinary memory.
#include <cstddef>
#include <new>

namespace hugepages {

// At least `bytes` bytes (a multiple of the huge page size, aligned to it) for `bytes` from
// MinBytes on, else from operator new. Throws std::bad_alloc.
void* allocate(std::size_t bytes);
// Gives back what allocate(bytes) gave, with the same `bytes`.
void release(void* p, std::size_t bytes) noexcept;

constexpr std::size_t MinBytes = std::size_t{1} << 20;

} // namespace hugepages

// A standard allocator over hugepages::allocate, for std::vector and std::basic_string.
template <typename T> struct HugePageAllocator {
    using value_type = T;
    HugePageAllocator() = default;
    template <typename U> HugePageAllocator(const HugePageAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(hugepages::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { hugepages::release(p, n * sizeof(T)); }
    template <typename U> bool operator==(const HugePageAllocator<U>&) const noexcept {
        return true;
    }
};

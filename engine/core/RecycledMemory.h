#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Small blocks that are handed back to a free list of their size instead of
// the heap, so that what a frame makes and drops again (signal records,
// routine frames) costs no allocation once the lists hold enough blocks.
// Blocks up to kLargestRecycledBlock bytes are kept, in steps of 16 bytes;
// larger ones come from the heap. The lists belong to the thread that frees
// a block; a block may be freed on another thread than it was taken on.
inline constexpr std::size_t kLargestRecycledBlock = 1024;

// A block of at least `size` bytes, aligned for any ordinary type.
void* AllocateRecycled(std::size_t size);
// Gives back a block taken with AllocateRecycled with the same size.
void FreeRecycled(void* block, std::size_t size) noexcept;

// A standard allocator over the recycled blocks (for allocate_shared and
// containers of small, short-lived things).
template <class T>
struct RecyclingAllocator {
    using value_type = T;

    RecyclingAllocator() noexcept = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types are not recycled");
        return static_cast<T*>(AllocateRecycled(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { FreeRecycled(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine

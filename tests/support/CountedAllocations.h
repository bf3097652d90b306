#pragma once

// Every heap allocation of the program goes through here, so that a frame can
// count its own. Counts are exact: nothing here times anything. The global
// operators are replaced, so include this in exactly one source file of a
// program (a frame test or a frame benchmark).

#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace game::testing {

namespace allocation_detail {
// Out of line, so that the compiler pairs every release with these allocations.
__attribute__((noinline)) inline void Note() {
    if (t_countingAllocations) {
        g_countedAllocations.fetch_add(1, std::memory_order_relaxed);
    } else if (g_countingElsewhere.load(std::memory_order_relaxed)) {
        g_countedElsewhere.fetch_add(1, std::memory_order_relaxed);
    }
}
__attribute__((noinline)) inline void* Allocate(std::size_t size) {
    Note();
    return std::malloc(size == 0 ? 1 : size);
}
__attribute__((noinline)) inline void* AllocateAligned(std::size_t size, std::size_t align) {
    Note();
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}
__attribute__((noinline)) inline void Release(void* memory) noexcept { std::free(memory); }
}  // namespace allocation_detail

}  // namespace game::testing

void* operator new(std::size_t size) {
    if (void* memory = game::testing::allocation_detail::Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return game::testing::allocation_detail::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return game::testing::allocation_detail::Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = game::testing::allocation_detail::AllocateAligned(size, static_cast<std::size_t>(alignment))) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void operator delete(void* memory) noexcept { game::testing::allocation_detail::Release(memory); }
void operator delete[](void* memory) noexcept { game::testing::allocation_detail::Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { game::testing::allocation_detail::Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { game::testing::allocation_detail::Release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { game::testing::allocation_detail::Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    game::testing::allocation_detail::Release(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept { game::testing::allocation_detail::Release(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { game::testing::allocation_detail::Release(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    game::testing::allocation_detail::Release(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    game::testing::allocation_detail::Release(memory);
}

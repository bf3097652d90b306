#pragma once

// Counts the C heap's allocations made by this thread while one lives: those
// of the libraries the game calls (the font and shaping libraries, SDL) as
// well as the game's own, which reach the C heap through operator new. A
// stretch that allocates nothing here allocates nothing anywhere on its
// thread. The C allocation functions are replaced (under the address
// sanitizer, which owns them, hooked instead), so include this in exactly one
// source file of a program.

#include <atomic>
#include <cerrno>
#include <cstddef>

namespace game::testing {

inline thread_local bool t_countingHeap = false;
inline std::atomic<long long> g_heapAllocations{0};

// Counts this thread's C heap allocations made while it lives.
class CountedHeapAllocations {
public:
    CountedHeapAllocations() : start_(g_heapAllocations.load()) { t_countingHeap = true; }
    ~CountedHeapAllocations() { t_countingHeap = false; }
    CountedHeapAllocations(const CountedHeapAllocations&) = delete;
    CountedHeapAllocations& operator=(const CountedHeapAllocations&) = delete;
    long long Count() const { return g_heapAllocations.load() - start_; }

private:
    long long start_;
};

namespace heap_detail {
inline void Note() {
    if (t_countingHeap) g_heapAllocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace heap_detail

}  // namespace game::testing

#if defined(__SANITIZE_ADDRESS__)
#define POPPET_HEAP_HOOKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POPPET_HEAP_HOOKED 1
#endif
#endif

#if defined(POPPET_HEAP_HOOKED)

// The sanitizer's own hook (its header does not come with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, std::size_t),
                                                         void (*onRelease)(const volatile void*));

namespace game::testing::heap_detail {
inline void OnAllocate(const volatile void*, std::size_t) { Note(); }
inline void OnRelease(const volatile void*) {}
[[maybe_unused]] const int kHooked = __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnRelease);
}  // namespace game::testing::heap_detail

#else

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    game::testing::heap_detail::Note();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    game::testing::heap_detail::Note();
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) noexcept {
    game::testing::heap_detail::Note();
    return __libc_realloc(memory, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    game::testing::heap_detail::Note();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    game::testing::heap_detail::Note();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    game::testing::heap_detail::Note();
    void* memory = __libc_memalign(alignment, size);
    if (memory == nullptr) return ENOMEM;
    *out = memory;
    return 0;
}
}  // extern "C"

#endif

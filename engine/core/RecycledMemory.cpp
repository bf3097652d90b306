#include "engine/core/RecycledMemory.h"

#include <array>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A block on a free list is poisoned but for its link, so that a use after it
// was given back is still caught.
#define POPPET_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define POPPET_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define POPPET_POISON(block, size) ((void)(block), (void)(size))
#define POPPET_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace engine {
namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = kLargestRecycledBlock / kStep;

struct FreeBlock {
    FreeBlock* next;
};

// The free lists of one thread; what they hold goes back to the heap when
// the thread ends.
struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};

    ~FreeLists() {
        for (std::size_t index = 0; index < heads.size(); ++index) {
            FreeBlock*& head = heads[index];
            while (head != nullptr) {
                FreeBlock* next = head->next;
                POPPET_UNPOISON(head, (index + 1) * kStep);
                ::operator delete(static_cast<void*>(head));
                head = next;
            }
        }
        Gone() = true;
    }

    // Set once the lists are destroyed: blocks freed later (by objects that
    // outlive them at exit) go straight back to the heap.
    static bool& Gone() {
        static thread_local bool gone = false;
        return gone;
    }
};

FreeLists& Lists() {
    static thread_local FreeLists lists;
    return lists;
}

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

}  // namespace

void* AllocateRecycled(std::size_t size) {
    if (size > kLargestRecycledBlock || FreeLists::Gone()) return ::operator new(size == 0 ? 1 : size);
    const std::size_t index = ClassOf(size);
    FreeBlock*& head = Lists().heads[index];
    if (head != nullptr) {
        FreeBlock* block = head;
        head = block->next;
        POPPET_UNPOISON(block, (index + 1) * kStep);
        return block;
    }
    return ::operator new((index + 1) * kStep);
}

void FreeRecycled(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size > kLargestRecycledBlock || FreeLists::Gone()) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = ClassOf(size);
    FreeBlock*& head = Lists().heads[index];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = head;
    head = freed;
    POPPET_POISON(reinterpret_cast<char*>(block) + sizeof(FreeBlock), (index + 1) * kStep - sizeof(FreeBlock));
}

}  // namespace engine

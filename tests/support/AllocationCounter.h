#pragma once

// The count of the heap allocations a frame makes. The program's global
// allocation operators count them: they are replaced in
// tests/support/CountedAllocations.h, which exactly one source file of a
// program includes; other files of that program include this one.

#include <atomic>

namespace game::testing {

// Counting is per thread: a frame counts its own thread's allocations; those
// of every other thread (the background file writer) are counted apart.
inline thread_local bool t_countingAllocations = false;
inline std::atomic<bool> g_countingElsewhere{false};
inline std::atomic<long long> g_countedAllocations{0};
inline std::atomic<long long> g_countedElsewhere{0};

// Counts the allocations made while it lives.
class CountedAllocations {
public:
    CountedAllocations() : start_(g_countedAllocations.load()), startElsewhere_(g_countedElsewhere.load()) {
        t_countingAllocations = true;
        g_countingElsewhere = true;
    }
    ~CountedAllocations() {
        t_countingAllocations = false;
        g_countingElsewhere = false;
    }
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;
    // Those of the thread that made it.
    long long Count() const { return g_countedAllocations.load() - start_; }
    // Those of every other thread.
    long long CountElsewhere() const { return g_countedElsewhere.load() - startElsewhere_; }

private:
    long long start_;
    long long startElsewhere_;
};

}  // namespace game::testing

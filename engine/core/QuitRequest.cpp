/*
 * Keeps one process-wide flag that a signal handler sets and long work polls; relaxed order is
 * enough because it publishes no other data.
 */
#include "engine/core/QuitRequest.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> g_requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the request is set from a signal handler");

}  // namespace

void RequestQuit() { g_requested.store(true, std::memory_order_relaxed); }

bool QuitRequested() { return g_requested.load(std::memory_order_relaxed); }

void ClearQuitRequest() { g_requested.store(false, std::memory_order_relaxed); }

}  // namespace engine

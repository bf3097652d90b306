#pragma once

namespace engine {

// How a looping tween begins each loop after the first.
enum class LoopType {
    Restart,      // from its start value again
    Yoyo,         // back and forth: every second loop plays backwards
    Incremental,  // from where the previous loop ended, by the same change again
};

}  // namespace engine

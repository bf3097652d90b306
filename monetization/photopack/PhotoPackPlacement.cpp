/*
 * Pure arithmetic that sizes a photo pack and spreads its photos over the gods, counting a
 * negative missing value as zero.
 */
#include "monetization/photopack/PhotoPackPlacement.h"

#include <algorithm>

namespace game::photo_pack {

int PackSize(const std::vector<int>& missing, int start) {
    const int count = static_cast<int>(missing.size());
    if (start < 0 || start >= count) return 0;
    int available = 0;
    for (int i = start; i < count; ++i) available += std::max(0, missing[static_cast<std::size_t>(i)]);
    const int size = start == count - 1 ? kLastGoddessPackSize : kPackSize;
    return std::min(size, available);
}

std::vector<int> Place(const std::vector<int>& missing, int start, int count) {
    const int gods = static_cast<int>(missing.size());
    std::vector<int> placed(missing.size(), 0);
    if (start < 0 || start >= gods) return placed;
    int rest = std::max(0, count);
    for (int step = 0; step < gods && rest > 0; ++step) {
        // The modulo wraps past the end of the list: with missing {1, 0, 2}, start 2 and count 3,
        // index 2 takes two and index 0 the last one.
        const std::size_t i = static_cast<std::size_t>((start + step) % gods);
        const int taken = std::min(rest, std::max(0, missing[i]));
        placed[i] = taken;
        rest -= taken;
    }
    return placed;
}

}  // namespace game::photo_pack

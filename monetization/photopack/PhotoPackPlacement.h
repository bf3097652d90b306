#pragma once

#include <vector>

namespace game::photo_pack {

inline constexpr int kPackSize = 3;
// The last goddess of the list is sold at most two.
inline constexpr int kLastGoddessPackSize = 2;

// The photos of a pack for the goddess at `start`, given how many photos
// each god of the list still misses: three (two for the last goddess),
// never more than the photos missing from her on down the list, so a pack
// never sells photos that cannot be placed. 0 for an index outside the list.
int PackSize(const std::vector<int>& missing, int start);

// Where the photos of a pack go, as counts per god of the list: the goddess
// at `start` first, what she cannot take passed down the list to the next
// ones until placed, then to the gods before her. What no god can take is
// left (the total placed tells it).
std::vector<int> Place(const std::vector<int>& missing, int start, int count);

}  // namespace game::photo_pack

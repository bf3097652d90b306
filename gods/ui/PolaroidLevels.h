#pragma once

#include <string_view>
#include <vector>

namespace game {

class IRemoteValues;

// The photos of a god, one open level each.
inline constexpr int kPolaroidLevelCount = 5;

// The shipped open levels of the photos.
std::vector<int> DefaultPolaroidLevels();

// The god level that opens each polaroid, from the remote JSON list
// "polaroid_open_gods_level"; the shipped defaults (with a warning) when the
// value does not read or is not a list of five whole numbers. The card book
// and the polaroid service read it through here, so they always agree.
std::vector<int> PolaroidLevels(const IRemoteValues* remote);

}  // namespace game

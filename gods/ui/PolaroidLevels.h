#pragma once

#include <string_view>
#include <vector>

namespace game {

class IRemoteValues;

// The god level that opens each polaroid, from the remote JSON list
// "polaroid_open_gods_level"; the shipped defaults when the value does not read.
std::vector<int> PolaroidLevels(const IRemoteValues* remote);

}  // namespace game

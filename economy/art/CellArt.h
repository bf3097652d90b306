#pragma once

#include "engine/art/ArtPiece.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game::art {

// The cell states by member name, drawn as "Cell-" + set + "-" + state
// (the set "Base" is the cells without a god).
inline constexpr std::array<std::string_view, 5> kCellStates = {"None", "Main", "SubSelect", "MainSelect", "Broken"};
std::string CellSpriteId(std::string_view set, std::string_view state);

// A tile for each cell state of the set "Base", appended to a list.
void AddCellArt(std::vector<engine::art::ArtPiece>& out);

}  // namespace game::art

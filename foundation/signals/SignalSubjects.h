#pragma once

#include <cstdint>

// The objects and rows that game signals speak about. Their own folders
// define them; signals hold owners as engine::Handle and rows as pointers to
// the rows of their tables, so these declarations are all they need.
namespace game {

class UnitController;
class GridRoomController;
class WorldController;
struct UnitData;
struct MergedData;
struct MergeChainVo;
struct UnitVo;
class Booster;
class RemoteConfigModel;
enum class EDownBarButtonType : std::int32_t;

}  // namespace game

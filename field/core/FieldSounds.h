#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace game {

class GameSounds;

// The sounds of the field, by the names of the game's sound assets.
namespace FieldSounds {

inline constexpr std::string_view Tap = "Tap";        // a doll tapped
inline constexpr std::string_view Touch = "Click";    // an open doll touched
inline constexpr std::string_view Merge = "Merge";    // two dolls merged
inline constexpr std::string_view BoxOpen = "BoxOpen";
inline constexpr std::string_view Spawn = "Spawn";    // a doll appeared in its room
inline constexpr std::string_view Music = "Music";    // the field's music

// Plays the named sound from the object; nothing without sounds or without
// a sound of that name.
void Play(GameSounds* sounds, std::string_view name, engine::Object* from = nullptr);

}  // namespace FieldSounds
}  // namespace game

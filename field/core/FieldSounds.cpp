/*
 * Looks the sound up by name on every call, so callers keep no sound sources.
 */
#include "field/core/FieldSounds.h"

#include "foundation/sound/GameSounds.h"

namespace game::FieldSounds {

void Play(GameSounds* sounds, std::string_view name, engine::Object* from) {
    if (sounds == nullptr) return;
    if (SoundSource* source = sounds->Find(name)) source->Play(from);
}

}  // namespace game::FieldSounds

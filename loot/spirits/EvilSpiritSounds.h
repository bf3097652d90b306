#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/sound/SoundSource.h"

namespace game {

// The evil spirits' sounds, synthesised on a worker when they are made: per
// type a hit for a tap and a wail for its end, each type in its own pitch.
struct EvilSpiritSounds {
    std::string typeId;
    std::shared_ptr<SoundSource> tap;
    std::shared_ptr<SoundSource> destroy;

    // The sounds of each type, in order; the container hands them their player.
    static std::vector<EvilSpiritSounds> Create(const std::vector<std::string>& typeIds);
};

}  // namespace game

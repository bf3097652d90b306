#pragma once

namespace game {

// The part of the sound manager that the settings drive: the volumes of its
// channels, each from 0 to 1. The UI-sound channel is not set from settings.
class IVolumeControl {
public:
    virtual ~IVolumeControl() = default;

    // Sets the master volume.
    virtual void SetGlobalVolume(float volume) = 0;
    // Sets the volume of the music channel.
    virtual void SetMusicVolume(float volume) = 0;
    // Sets the volume of the sounds channel.
    virtual void SetSoundsVolume(float volume) = 0;
};

}  // namespace game

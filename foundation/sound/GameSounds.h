#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/sound/SoundSource.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The game's sounds. There are no sound files: every clip is synthesised at
// start-up, and every sound asset is made here with its clips, pitch range,
// volume and channel.
class GameSounds {
public:
    // The names of the sound assets.
    static constexpr std::string_view Tap = "Tap";          // a doll tapped for gold
    static constexpr std::string_view Merge = "Merge";      // two dolls merged
    static constexpr std::string_view Coin = "Coin";        // gold or crystals received
    static constexpr std::string_view BoxOpen = "BoxOpen";  // a box opened
    static constexpr std::string_view Spawn = "Spawn";      // a boxed doll appeared
    static constexpr std::string_view Swipe = "Swipe";      // a swipe across the field
    static constexpr std::string_view Click = "Click";      // a button pressed
    static constexpr std::string_view PopupOpen = "PopupOpen";
    static constexpr std::string_view LevelUp = "LevelUp";
    static constexpr std::string_view Denied = "Denied";  // an action that cannot be done
    static constexpr std::string_view Music = "Music";    // the looping field music
    // The dialogue box's typing, one voice per speaker.
    static constexpr std::string_view TypingVoice = "TypingVoice";
    static constexpr std::string_view TypingGoddess = "TypingGoddess";

    // Synthesises every clip and makes every sound asset.
    static GameSounds Create();

    // The sound assets, to be handed their collaborators by the container.
    const std::vector<std::shared_ptr<SoundSource>>& Sources() const { return sources_; }
    // A sound asset by name, or null.
    SoundSource* Find(std::string_view name) const;
    // Every synthesised clip.
    const std::vector<std::shared_ptr<const engine::audio::AudioClip>>& Clips() const { return clips_; }

private:
    std::shared_ptr<const engine::audio::AudioClip> Keep(engine::audio::AudioClip clip);
    SoundSource& Add(std::string_view name, std::vector<std::shared_ptr<const engine::audio::AudioClip>> clips,
                     int audioType, float volume, float minPitch, float maxPitch);

    std::vector<std::shared_ptr<const engine::audio::AudioClip>> clips_;
    std::vector<std::shared_ptr<SoundSource>> sources_;
};

}  // namespace game

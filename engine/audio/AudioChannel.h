#pragma once

namespace engine::audio {

// The sound manager's three channels, each with its own volume.
enum class AudioChannel { Music = 0, Sound = 1, UISound = 2 };

inline constexpr int AudioChannelCount = 3;

}  // namespace engine::audio

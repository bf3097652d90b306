#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine::audio {

// A sound held in memory: mono samples between -1 and 1 at a sample rate.
// A clip made for a program that cannot play sound holds no samples, only
// its length, so that everything timed by it lasts as long as it would.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    // The length in samples of a clip whose samples are not held.
    std::size_t silentLength = 0;

    // Length in samples.
    std::size_t Length() const { return samples.empty() ? silentLength : samples.size(); }
    // Length in seconds at normal pitch.
    double Duration() const { return sampleRate > 0 ? static_cast<double>(Length()) / sampleRate : 0.0; }
    // Cuts the clip, or pads it with silence, to a length in samples.
    void Resize(std::size_t length) {
        if (samples.empty()) {
            silentLength = length;
        } else {
            samples.resize(length, 0.0f);
        }
    }
};

}  // namespace engine::audio

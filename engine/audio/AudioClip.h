#pragma once

#include <string>
#include <vector>

namespace engine::audio {

// A sound held in memory: mono samples between -1 and 1 at a sample rate.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    // Length in seconds at normal pitch.
    double Duration() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

}  // namespace engine::audio

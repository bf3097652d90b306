#pragma once

#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::audio {

// The shapes of a synthesised tone.
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One note: a waveform gliding from one frequency to another, shaped by an
// attack, an exponential decay and a release at its end.
struct Note {
    Waveform waveform = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;
    double seconds = 0.1;
    float volume = 0.5f;
    double attack = 0.005;      // seconds from silence to full volume
    double decay = 0.0;         // seconds for the level to fall to about 37%; 0 holds it
    double release = 0.01;      // seconds of fade at the end
    float vibratoHz = 0.0f;     // pitch wobble rate; 0 for none
    float vibratoDepth = 0.0f;  // pitch wobble, as a fraction of the frequency
};

// A struck note: a quick attack, a glide from one frequency to another (the
// same twice for a steady pitch), a decay and a short release.
inline Note StruckNote(Waveform waveform, float fromHz, float toHz, double seconds, float volume, double decay,
                       double release = 0.02) {
    Note note;
    note.waveform = waveform;
    note.startHz = fromHz;
    note.endHz = toHz;
    note.seconds = seconds;
    note.volume = volume;
    note.attack = 0.003;
    note.decay = decay;
    note.release = release;
    return note;
}

// Whether clips are synthesised (the default). A program that plays no
// sound (a headless run, a window without an audio device) turns it off
// before it builds its clips: each clip then holds only its full length, so
// that every duration stays what it would be, and nothing is computed or
// kept.
void SetClipSynthesis(bool synthesise);
bool ClipSynthesis();

// Builds a clip by mixing notes at given start times. Noise comes from a
// fixed seed, so a clip is the same at every start-up.
class ClipBuilder {
public:
    explicit ClipBuilder(std::string name, int sampleRate = 44100, std::uint32_t noiseSeed = 1);

    // Mixes a note in, starting at the given second.
    ClipBuilder& Add(const Note& note, double at = 0.0);
    // Adds silence at the end, up to the given total length.
    ClipBuilder& PadTo(double seconds);
    // The clip, scaled down when its peak would go beyond the given level.
    AudioClip Build(float peak = 0.9f);

private:
    float NextNoise();
    // Mixes a note's count samples into out.
    template <bool vibrato>
    void MixAny(const Note& note, double rate, std::size_t count, float* out);
    template <Waveform wave, bool vibrato>
    void Mix(const Note& note, double rate, std::size_t count, float* out);

    AudioClip clip_;
    std::size_t length_ = 0;  // in samples, synthesised or not
    std::uint32_t noise_;
};

}  // namespace engine::audio

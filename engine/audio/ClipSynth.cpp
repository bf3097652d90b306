/*
 * Computes sounds from note descriptions. Add picks a loop for the note's waveform and vibrato and
 * sums its samples into the clip, PadTo lengthens the clip, and Build levels and returns it. The
 * length is tracked apart from the samples, so with synthesis switched off the same calls still
 * give clips of the right duration.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace engine::audio {

namespace {

// The sine of a fraction of a turn (0 to 1), to within about 2e-4: plenty
// for sound, and several times quicker than the library's.
inline double TurnSine(double turns) {
    constexpr double pi = std::numbers::pi;
    double x = 2.0 * pi * (turns < 0.5 ? turns : turns - 1.0);  // -pi to pi
    // Folds the angle into -pi/2 to pi/2, where the short series below stays accurate, using
    // sin(pi - x) = sin(x). For 0.4 of a turn, 0.8 pi becomes 0.2 pi.
    if (x > pi / 2) x = pi - x;
    if (x < -pi / 2) x = -pi - x;
    const double x2 = x * x;
    return x * (1.0 - x2 * (1.0 / 6.0) * (1.0 - x2 * (1.0 / 20.0) * (1.0 - x2 * (1.0 / 42.0))));
}

std::atomic<bool> g_synthesis{true};

}  // namespace

void SetClipSynthesis(bool synthesise) { g_synthesis = synthesise; }

bool ClipSynthesis() { return g_synthesis; }

// A zero seed is replaced because xorshift never leaves zero, which would make the noise a
// constant.
ClipBuilder::ClipBuilder(std::string name, int sampleRate, std::uint32_t noiseSeed)
    : noise_(noiseSeed == 0 ? 1u : noiseSeed) {
    clip_.name = std::move(name);
    clip_.sampleRate = sampleRate > 0 ? sampleRate : 44100;
}

float ClipBuilder::NextNoise() {
    // xorshift32
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // The state runs from 1 to 2^32 - 1, so dividing by 2^31 and taking off 1 spreads it over -1
    // to 1.
    return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

ClipBuilder& ClipBuilder::Add(const Note& note, double at) {
    // The negated tests also turn away NaN, which would otherwise reach the casts to size_t.
    if (!(note.seconds > 0.0) || !(at >= 0.0)) return *this;
    const double rate = clip_.sampleRate;
    const auto first = static_cast<std::size_t>(at * rate);
    const auto count = static_cast<std::size_t>(note.seconds * rate);
    // Counted before the switch is looked at, so the duration is the same either way: a 0.25 s
    // note at 0.5 s and 44100 Hz gives 22050 + 11025 = 33075 samples.
    length_ = std::max(length_, first + count);
    if (!g_synthesis) return *this;
    if (clip_.samples.size() < first + count) clip_.samples.resize(first + count, 0.0f);
    float* out = clip_.samples.data() + first;
    // One loop per waveform, with or without vibrato: the tone is made the
    // same way, without a choice at every sample.
    if (note.vibratoHz * (1.0 / rate) > 0.0) {
        MixAny<true>(note, rate, count, out);
    } else {
        MixAny<false>(note, rate, count, out);
    }
    return *this;
}

template <bool vibrato>
void ClipBuilder::MixAny(const Note& note, double rate, std::size_t count, float* out) {
    switch (note.waveform) {
        case Waveform::Sine:
            return Mix<Waveform::Sine, vibrato>(note, rate, count, out);
        case Waveform::Square:
            return Mix<Waveform::Square, vibrato>(note, rate, count, out);
        case Waveform::Triangle:
            return Mix<Waveform::Triangle, vibrato>(note, rate, count, out);
        case Waveform::Saw:
            return Mix<Waveform::Saw, vibrato>(note, rate, count, out);
        case Waveform::Noise:
            return Mix<Waveform::Noise, vibrato>(note, rate, count, out);
    }
}

template <Waveform wave, bool vibrato>
void ClipBuilder::Mix(const Note& note, double rate, std::size_t count, float* out) {
    const double invRate = 1.0 / rate;
    // The end frequency is approached but not reached: 400 to 800 Hz over 4 samples gives 400,
    // 500, 600 and 700. With no samples the quotient goes unused.
    const double glidePerSample = (note.endHz - note.startHz) / static_cast<double>(count);
    const double vibratoStep = note.vibratoHz * invRate;
    // One multiplication per sample replaces an exponential: after decay seconds the factors
    // amount to exp(-1), about 0.37.
    const double decayStep = note.decay > 0.0 ? std::exp(-invRate / note.decay) : 1.0;
    const double invAttack = note.attack > 0.0 ? 1.0 / note.attack : 0.0;
    const double invRelease = note.release > 0.0 ? 1.0 / note.release : 0.0;
    const double startHz = note.startHz;
    const double depth = note.vibratoDepth;
    const double volume = note.volume;
    const double attack = note.attack;
    const double release = note.release;
    const double seconds = note.seconds;
    double phase = 0.0;
    double vibratoPhase = 0.0;
    double decayLevel = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) * invRate;
        double hz = startHz + glidePerSample * static_cast<double>(i);
        if constexpr (vibrato) {
            vibratoPhase += vibratoStep;
            if (vibratoPhase >= 1.0 || vibratoPhase < 0.0) vibratoPhase -= std::floor(vibratoPhase);
            hz *= 1.0 + depth * TurnSine(vibratoPhase);
        }
        // Summing small steps keeps the wave continuous while the frequency changes.
        phase += hz * invRate;
        if (phase >= 1.0 || phase < 0.0) phase -= std::floor(phase);

        double value = 0.0;
        if constexpr (wave == Waveform::Sine) value = TurnSine(phase);
        if constexpr (wave == Waveform::Square) value = phase < 0.5 ? 1.0 : -1.0;
        if constexpr (wave == Waveform::Triangle) value = 4.0 * std::abs(phase - 0.5) - 1.0;
        if constexpr (wave == Waveform::Saw) value = 2.0 * phase - 1.0;
        // Noise ignores the phase, so frequencies have no effect on it, and its generator carries
        // on from note to note, so the order of noise notes matters.
        if constexpr (wave == Waveform::Noise) value = NextNoise();

        double level = volume * decayLevel;
        decayLevel *= decayStep;
        if (t < attack) level *= t * invAttack;
        const double remaining = seconds - t;
        if (remaining < release) level *= std::max(0.0, remaining * invRelease);
        out[i] += static_cast<float>(value * level);
    }
}

ClipBuilder& ClipBuilder::PadTo(double seconds) {
    if (!(seconds > 0.0)) return *this;
    const auto total = static_cast<std::size_t>(seconds * clip_.sampleRate);
    length_ = std::max(length_, total);
    if (g_synthesis && clip_.samples.size() < total) clip_.samples.resize(total, 0.0f);
    return *this;
}

AudioClip ClipBuilder::Build(float peak) {
    float highest = 0.0f;
    for (float sample : clip_.samples) highest = std::max(highest, std::abs(sample));
    // One factor for the whole clip keeps the notes' balance: a highest sample of 1.8 with a peak
    // of 0.9 halves everything. Quieter clips are left alone.
    if (highest > peak && highest > 0.0f) {
        const float scale = peak / highest;
        for (float& sample : clip_.samples) sample *= scale;
    }
    // A clip synthesised in part (the switch turned between notes) is
    // completed with silence; one not synthesised keeps only its length.
    if (!clip_.samples.empty() && clip_.samples.size() < length_) clip_.samples.resize(length_, 0.0f);
    clip_.silentLength = clip_.samples.empty() ? length_ : 0;
    return clip_;
}

}  // namespace engine::audio

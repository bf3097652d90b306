#include "loot/spirits/EvilSpiritSounds.h"

#include <cmath>
#include <future>
#include <utility>

#include "engine/audio/ClipSynth.h"

namespace game {

namespace {

using engine::audio::ClipBuilder;
using engine::audio::Note;
using engine::audio::Waveform;

constexpr int kRate = 44100;

// The spirits' notes fade out a little longer than the field's.
constexpr double kRelease = 0.03;

Note Tone(Waveform wave, float fromHz, float toHz, double seconds, float volume, double decay) {
    return engine::audio::StruckNote(wave, fromHz, toHz, seconds, volume, decay, kRelease);
}

// A dull thump with a crackle: the spirit is hit.
std::shared_ptr<const engine::audio::AudioClip> Hit(const std::string& typeId, float base, int variant) {
    const float hz = base * (1.0f + 0.06f * static_cast<float>(variant));
    return std::make_shared<const engine::audio::AudioClip>(
        ClipBuilder("spirit_hit_" + typeId + "_" + std::to_string(variant + 1), kRate,
                    static_cast<std::uint32_t>(17 + variant))
            .Add(Tone(Waveform::Square, hz * 2.0f, hz, 0.09, 0.35f, 0.03))
            .Add(Tone(Waveform::Noise, 0, 0, 0.05, 0.25f, 0.015))
            .Add(Tone(Waveform::Sine, hz * 0.5f, hz * 0.4f, 0.12, 0.5f, 0.05))
            .Build());
}

// A falling wail that fades into a shimmer: the spirit is gone.
std::shared_ptr<const engine::audio::AudioClip> Wail(const std::string& typeId, float base) {
    Note wail = Tone(Waveform::Saw, base * 3.0f, base * 0.75f, 0.7, 0.28f, 0.0);
    wail.attack = 0.02;
    wail.release = 0.25;
    wail.vibratoHz = 7.0f;
    wail.vibratoDepth = 0.03f;
    Note hush = Tone(Waveform::Noise, 0, 0, 0.5, 0.12f, 0.2);
    hush.attack = 0.05;
    ClipBuilder builder("spirit_gone_" + typeId, kRate, 23);
    builder.Add(wail).Add(hush, 0.05);
    for (int i = 0; i < 4; ++i) {
        builder.Add(Tone(Waveform::Sine, base * 8.0f * (1.0f + 0.25f * i), base * 8.0f * (1.0f + 0.25f * i), 0.18,
                         0.12f, 0.08),
                    0.45 + 0.07 * i);
    }
    return std::make_shared<const engine::audio::AudioClip>(builder.Build());
}

// Every type's clips, made on a worker: for type i the hits at slot 2i and
// the wail at 2i + 1, each taken once by its sound.
struct SpiritClips {
    std::vector<std::vector<SoundSource::Clip>> slots;
    // The worker's end; the last sound to go waits for it here, before the
    // slots it fills are gone.
    std::shared_future<void> done;

    std::vector<SoundSource::Clip> Take(std::size_t slot) {
        done.wait();
        return std::move(slots[slot]);
    }
};

// Each type a few semitones apart, from a low growl upwards.
float BaseHz(std::size_t index) { return 110.0f * std::pow(2.0f, static_cast<float>(index % 7) * 2.0f / 12.0f); }

}  // namespace

std::vector<EvilSpiritSounds> EvilSpiritSounds::Create(const std::vector<std::string>& typeIds) {
    // The clips are synthesised off the calling thread (the game's, as the
    // scene is built); a sound played before they are done waits for them.
    if (typeIds.empty()) return {};
    auto clips = std::make_shared<SpiritClips>();
    clips->slots.resize(typeIds.size() * 2);
    clips->done = std::async(std::launch::async, [clips = clips.get(), typeIds] {
                      for (std::size_t i = 0; i < typeIds.size(); ++i) {
                          const std::string& id = typeIds[i];
                          const float base = BaseHz(i);
                          clips->slots[2 * i] = {Hit(id, base, 0), Hit(id, base, 1), Hit(id, base, 2)};
                          clips->slots[2 * i + 1] = {Wail(id, base)};
                      }
                  }).share();
    std::vector<EvilSpiritSounds> all;
    for (std::size_t i = 0; i < typeIds.size(); ++i) {
        const std::string& id = typeIds[i];
        EvilSpiritSounds sounds;
        sounds.typeId = id;
        sounds.tap = std::make_shared<SoundSource>("EvilSpiritTap" + id);
        sounds.tap->SetVariantsWhenReady([clips, i] { return clips->Take(2 * i); });
        sounds.tap->audioType = 1;
        sounds.tap->baseVolume = 0.7f;
        sounds.tap->pitchRange = {0.92f, 1.08f};
        sounds.destroy = std::make_shared<SoundSource>("EvilSpiritDestroy" + id);
        sounds.destroy->SetVariantsWhenReady([clips, i] { return clips->Take(2 * i + 1); });
        sounds.destroy->audioType = 1;
        sounds.destroy->baseVolume = 0.8f;
        all.push_back(std::move(sounds));
    }
    return all;
}

}  // namespace game

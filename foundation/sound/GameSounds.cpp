/*
 * Describes each clip as a set of timed notes for a ClipBuilder, then wraps the clips in sound
 * sources with their playback settings. Create drives it all: a Make function builds a clip, Keep
 * turns it into a shared one and records it, and Add ties one or more of them to a named source.
 * Pitches are mostly written as semitones from A4, so 12 is an octave up and -12 an octave down.
 */
#include "foundation/sound/GameSounds.h"

#include "engine/audio/ClipSynth.h"

#include <array>
#include <cmath>

namespace game {

using engine::audio::AudioClip;
using engine::audio::ClipBuilder;
using engine::audio::Note;
using engine::audio::StruckNote;
using engine::audio::Waveform;

namespace {

constexpr int kRate = 44100;

// The frequency of a note given in semitones from A4.
float Semitone(int fromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f); }

// A struck note of one pitch.
Note Pluck(Waveform wave, float hz, double seconds, float volume, double decay) {
    // Giving the same pitch twice keeps the note from gliding.
    return StruckNote(wave, hz, hz, seconds, volume, decay);
}

// Variants lie two semitones apart: 0, 1 and 2 start from 12, 14 and 16 semitones above A4, or 880
// to about 1109 Hz. The clip name counts from 1.
AudioClip MakeTap(int variant) {
    const float base = Semitone(12 + variant * 2);
    return ClipBuilder("tap_" + std::to_string(variant + 1), kRate)
        .Add(StruckNote(Waveform::Sine, base * 1.5f, base, 0.09, 0.7f, 0.03))
        .Add(Pluck(Waveform::Triangle, base * 2.0f, 0.05, 0.2f, 0.015))
        .Build();
}

AudioClip MakeMerge() {
    ClipBuilder builder("merge", kRate);
    const std::array<int, 3> steps{3, 7, 12};
    // The three rising notes start at 0, 0.055 and 0.11 s. Each lasts 0.22 s, so they overlap into
    // a chord, and a quieter sine doubles each an octave higher.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        builder.Add(Pluck(Waveform::Triangle, Semitone(steps[i]), 0.22, 0.5f, 0.09), 0.055 * static_cast<double>(i));
        builder.Add(Pluck(Waveform::Sine, Semitone(steps[i] + 12), 0.18, 0.2f, 0.06), 0.055 * static_cast<double>(i));
    }
    builder.Add(StruckNote(Waveform::Noise, 0.0f, 0.0f, 0.06, 0.08f, 0.02));
    return builder.Build();
}

// The second pitch is about a fourth above the first (1.335 times), and the sine doubles it an
// octave up. Variant 0 goes from about 1319 to 1760 Hz. The second pair starts at 0.055 s, just
// before the first note's 0.06 s are over, so no gap is heard.
AudioClip MakeCoin(int variant) {
    const float first = Semitone(19 + variant);
    return ClipBuilder("coin_" + std::to_string(variant + 1), kRate)
        .Add(Pluck(Waveform::Square, first, 0.06, 0.25f, 0.04))
        .Add(Pluck(Waveform::Square, first * 1.335f, 0.22, 0.25f, 0.08), 0.055)
        .Add(Pluck(Waveform::Sine, first * 2.67f, 0.2, 0.15f, 0.06), 0.055)
        .Build();
}

// Three overlapping stages: a noise burst, a tone moving up an octave from 0.02 s, and a high ring
// from 0.12 s.
AudioClip MakeBoxOpen() {
    return ClipBuilder("box_open", kRate, 7)
        .Add(StruckNote(Waveform::Noise, 0.0f, 0.0f, 0.12, 0.35f, 0.04))
        .Add(StruckNote(Waveform::Triangle, Semitone(-5), Semitone(7), 0.16, 0.5f, 0.08), 0.02)
        .Add(Pluck(Waveform::Sine, Semitone(19), 0.25, 0.25f, 0.1), 0.12)
        .Build();
}

AudioClip MakeSpawn() {
    return ClipBuilder("spawn", kRate)
        .Add(StruckNote(Waveform::Sine, Semitone(0), Semitone(12), 0.14, 0.55f, 0.08))
        .Add(Pluck(Waveform::Triangle, Semitone(16), 0.1, 0.15f, 0.04), 0.06)
        .Build();
}

AudioClip MakeSwipe() {
    // No decay is given here, so the long attack and release shape the sound into a swell instead
    // of a strike. Together they must fit into the 0.22 s of the note.
    Note whoosh = StruckNote(Waveform::Noise, 0.0f, 0.0f, 0.22, 0.3f, 0.0);
    whoosh.attack = 0.08;
    whoosh.release = 0.12;
    Note tone = StruckNote(Waveform::Sine, Semitone(-12), Semitone(0), 0.22, 0.2f, 0.0);
    tone.attack = 0.06;
    tone.release = 0.1;
    return ClipBuilder("swipe", kRate, 11).Add(whoosh).Add(tone).Build();
}

AudioClip MakeClick() {
    return ClipBuilder("click", kRate, 3)
        .Add(Pluck(Waveform::Sine, Semitone(15), 0.04, 0.6f, 0.012))
        .Add(Pluck(Waveform::Noise, 0.0f, 0.015, 0.15f, 0.004))
        .Build();
}

// A short murmur per typed character: low and hollow, or high and bright.
AudioClip MakeTyping(bool bright) {
    // The flag switches name, waveform, pitch and volume together: 19 semitones up is about 1319
    // Hz, 2 semitones up about 494 Hz.
    return ClipBuilder(bright ? "typing_goddess" : "typing_voice", kRate, bright ? 5 : 7)
        .Add(Pluck(bright ? Waveform::Triangle : Waveform::Square, Semitone(bright ? 19 : 2), 0.035,
                   bright ? 0.35f : 0.22f, 0.015))
        .Build();
}

AudioClip MakePopupOpen() {
    return ClipBuilder("popup_open", kRate)
        .Add(StruckNote(Waveform::Triangle, Semitone(0), Semitone(7), 0.12, 0.45f, 0.07))
        .Add(Pluck(Waveform::Sine, Semitone(12), 0.12, 0.2f, 0.06), 0.05)
        .Build();
}

AudioClip MakeLevelUp() {
    ClipBuilder builder("level_up", kRate);
    const std::array<int, 5> steps{0, 4, 7, 12, 16};
    // Notes start 0.08 s apart, so the fifth begins at 0.32 s and the clip rings until 0.62 s.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const double at = 0.08 * static_cast<double>(i);
        builder.Add(Pluck(Waveform::Square, Semitone(steps[i]), 0.3, 0.18f, 0.12), at);
        builder.Add(Pluck(Waveform::Triangle, Semitone(steps[i] + 12), 0.3, 0.3f, 0.12), at);
    }
    return builder.Build();
}

AudioClip MakeDenied() {
    // The falling pair goes from about 196 to 165 Hz, with a gap of 0.01 s between the notes.
    return ClipBuilder("denied", kRate)
        .Add(Pluck(Waveform::Square, Semitone(-14), 0.09, 0.25f, 0.06))
        .Add(Pluck(Waveform::Square, Semitone(-17), 0.14, 0.25f, 0.08), 0.1)
        .Build();
}

// A calm eight-bar loop: a soft bass, a chord pad and a pentatonic melody.
AudioClip MakeMusic() {
    // At 96 beats a minute a beat lasts 0.625 s, so 8 bars of 4 beats make a loop of 20 s.
    constexpr double beat = 60.0 / 96.0;
    constexpr int beatsPerBar = 4;
    constexpr int bars = 8;
    constexpr int rate = kRate / 2;  // the loop is soft: half the rate is plenty
    ClipBuilder builder("music_field", rate);

    // Roots and chords are matched by index, so both tables must keep the same order. The four
    // chords are played twice over the eight bars.
    const std::array<int, 4> roots{-12, -7, -10, -5};  // A, D, B minor, E
    const std::array<std::array<int, 3>, 4> chords{{{0, 4, 7}, {5, 9, 12}, {2, 5, 9}, {7, 11, 14}}};
    for (int bar = 0; bar < bars; ++bar) {
        const std::size_t chord = static_cast<std::size_t>(bar % 4);
        const double barStart = bar * beatsPerBar * beat;
        // The bass plays on beats 0 and 2. At 1.9 beats each note ends just before the next one.
        for (int b = 0; b < beatsPerBar; b += 2) {
            builder.Add(Pluck(Waveform::Triangle, Semitone(roots[chord] - 12), beat * 1.9, 0.22f, beat * 1.2),
                        barStart + b * beat);
        }
        for (int tone : chords[chord]) {
            // The pad holds for the whole bar without decay, while its slow attack and release
            // soften the change of chord.
            Note pad = Pluck(Waveform::Sine, Semitone(tone - 12), beat * beatsPerBar, 0.06f, 0.0);
            pad.attack = 0.3;
            pad.release = 0.4;
            pad.vibratoHz = 4.5f;
            pad.vibratoDepth = 0.003f;
            builder.Add(pad, barStart);
        }
    }
    // One entry per beat, 8 bars of 4, where a negative value is a rest. Changing the number of
    // bars or beats means changing this table too, and notes below A4 cannot be written here.
    const std::array<int, 32> melody{12, 14, 16, 19, 16, 14, 12, -1, 9,  12, 14, 16, 14, 12, 9,  -1,
                                     12, 16, 19, 21, 19, 16, 14, -1, 16, 14, 12, 9,  7,  9,  12, -1};
    for (std::size_t i = 0; i < melody.size(); ++i) {
        if (melody[i] < 0) continue;
        builder.Add(Pluck(Waveform::Sine, Semitone(melody[i]), beat * 0.95, 0.16f, beat * 0.6),
                    static_cast<double>(i) * beat);
    }
    builder.PadTo(bars * beatsPerBar * beat);
    AudioClip clip = builder.Build(0.7f);
    // The loop must repeat exactly on the beat, so the clip is set to 20 * 22050 = 441000 after
    // padding, dropping anything that rings past the end.
    clip.Resize(static_cast<std::size_t>(bars * beatsPerBar * beat * rate));
    return clip;
}

}  // namespace

// The list and the sound source share ownership of the clip, which is const from here on.
std::shared_ptr<const AudioClip> GameSounds::Keep(AudioClip clip) {
    auto kept = std::make_shared<const AudioClip>(std::move(clip));
    clips_.push_back(kept);
    return kept;
}

// The returned reference is to the shared object, not to a slot of the vector, so it stays valid
// when later calls make sources_ grow.
SoundSource& GameSounds::Add(std::string_view name, std::vector<std::shared_ptr<const AudioClip>> clips, int audioType,
                             float volume, float minPitch, float maxPitch) {
    auto source = std::make_shared<SoundSource>(std::string(name));
    source->variants = std::move(clips);
    source->audioType = audioType;
    source->baseVolume = volume;
    source->pitchRange = {minPitch, maxPitch};
    sources_.push_back(source);
    return *source;
}

GameSounds GameSounds::Create() {
    GameSounds sounds;
    // The numbers after the clips are channel, volume, lowest and highest pitch. Channel 1 holds
    // the field sounds, 2 the interface, typing and level-up sounds, and 0 the music. Equal pitch
    // bounds keep a sound at one pitch.
    sounds.Add(Tap, {sounds.Keep(MakeTap(0)), sounds.Keep(MakeTap(1)), sounds.Keep(MakeTap(2))}, 1, 0.6f, 0.9f, 1.1f);
    sounds.Add(Merge, {sounds.Keep(MakeMerge())}, 1, 0.8f, 0.95f, 1.05f);
    sounds.Add(Coin, {sounds.Keep(MakeCoin(0)), sounds.Keep(MakeCoin(2))}, 1, 0.6f, 0.95f, 1.08f);
    sounds.Add(BoxOpen, {sounds.Keep(MakeBoxOpen())}, 1, 0.7f, 0.92f, 1.08f);
    sounds.Add(Spawn, {sounds.Keep(MakeSpawn())}, 1, 0.5f, 0.95f, 1.05f);
    sounds.Add(Swipe, {sounds.Keep(MakeSwipe())}, 1, 0.4f, 0.9f, 1.1f);
    sounds.Add(Click, {sounds.Keep(MakeClick())}, 2, 0.7f, 0.97f, 1.03f);
    sounds.Add(PopupOpen, {sounds.Keep(MakePopupOpen())}, 2, 0.6f, 1.0f, 1.0f);
    sounds.Add(TypingVoice, {sounds.Keep(MakeTyping(false))}, 2, 0.35f, 0.9f, 1.1f);
    sounds.Add(TypingGoddess, {sounds.Keep(MakeTyping(true))}, 2, 0.35f, 0.95f, 1.08f);
    sounds.Add(LevelUp, {sounds.Keep(MakeLevelUp())}, 2, 0.8f, 1.0f, 1.0f);
    sounds.Add(Denied, {sounds.Keep(MakeDenied())}, 2, 0.6f, 1.0f, 1.0f);
    // Looping and fades are set through the returned reference, because Add has no parameters for
    // them.
    SoundSource& music = sounds.Add(Music, {sounds.Keep(MakeMusic())}, 0, 0.5f, 1.0f, 1.0f);
    music.loop = true;
    music.persist = true;
    music.fadeIn = 1.5f;
    music.fadeOut = 1.0f;
    return sounds;
}

// Returns the first exact, case-sensitive match. The pointer is borrowed: the source belongs to
// its shared owners.
SoundSource* GameSounds::Find(std::string_view name) const {
    for (const auto& source : sources_) {
        if (source->Name() == name) return source.get();
    }
    return nullptr;
}

}  // namespace game

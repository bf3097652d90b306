/*
 * Keeps voices as records instead of playing them. StartVoice appends a record with the next id,
 * the calls on a single voice look it up by that id, and Update moves the clock on, ends voices
 * that have lasted their length and drops old records from the front. Ids are consecutive, so a
 * record's place follows from its id.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine::audio {

int RecordingAudioBackend::StartVoice(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                                      bool loop) {
    if (clip == nullptr) return -1;
    Voice voice;
    voice.id = nextId_++;
    voice.clip = clip;
    voice.clipName = clip->name;
    voice.volume = volume;
    voice.pitch = pitch;
    voice.loop = loop;
    voice.playing = true;
    voice.startedAt = time_;
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

RecordingAudioBackend::Voice* RecordingAudioBackend::FindMutable(int voice) {
    // With firstId_ 5 and nextId_ 9, voice 7 is at index 2; ids already dropped fall below
    // firstId_ and give null.
    if (voice < firstId_ || voice >= nextId_) return nullptr;
    return &voices_[static_cast<std::size_t>(voice - firstId_)];
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::Find(int voice) const {
    return const_cast<RecordingAudioBackend*>(this)->FindMutable(voice);
}

void RecordingAudioBackend::SetVoiceVolume(int voice, float volume) {
    if (Voice* found = FindMutable(voice); found != nullptr && found->playing) found->volume = volume;
}

void RecordingAudioBackend::StopVoice(int voice) {
    if (Voice* found = FindMutable(voice)) found->playing = false;
}

bool RecordingAudioBackend::IsVoicePlaying(int voice) const {
    const Voice* found = Find(voice);
    return found != nullptr && found->playing;
}

void RecordingAudioBackend::StopAllVoices() {
    for (Voice& voice : voices_) voice.playing = false;
}

void RecordingAudioBackend::Update(double seconds) {
    if (seconds > 0.0) time_ += seconds;
    for (Voice& voice : voices_) {
        if (!voice.playing) continue;
        if (seconds > 0.0) voice.playedFor += seconds;
        if (voice.loop) continue;
        // A 2 s clip at pitch 2 lasts 1 s.
        const double length = voice.clip->Duration() / (voice.pitch > 0.0f ? voice.pitch : 1.0f);
        if (voice.playedFor >= length) voice.playing = false;
    }
    // Only the front is trimmed, which keeps the ids without gaps; a voice still playing there
    // holds back the ones behind it.
    while (voices_.size() > KeptVoices && !voices_.front().playing) {
        voices_.pop_front();
        ++firstId_;
    }
}

int RecordingAudioBackend::PlayingCount() const {
    int count = 0;
    for (const Voice& voice : voices_) count += voice.playing ? 1 : 0;
    return count;
}

void RecordingAudioBackend::Finish(int voice) { StopVoice(voice); }

}  // namespace engine::audio

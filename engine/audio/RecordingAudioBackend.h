#pragma once

#include "engine/audio/AudioBackend.h"

#include <deque>
#include <string>

namespace engine::audio {

// A silent back end that keeps a record of every voice, for tests and for
// headless runs. A voice that does not loop ends once its clip's length (at
// its pitch) has passed in Update.
class RecordingAudioBackend final : public IAudioBackend {
public:
    struct Voice {
        int id = -1;
        std::shared_ptr<const AudioClip> clip;
        std::string clipName;
        float volume = 0.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool playing = false;
        double startedAt = 0.0;  // back-end time at the start
        double playedFor = 0.0;  // seconds it has been sounding
    };

    int StartVoice(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void SetVoiceVolume(int voice, float volume) override;
    void StopVoice(int voice) override;
    bool IsVoicePlaying(int voice) const override;
    void StopAllVoices() override;
    void Update(double seconds) override;

    // The voices started, in order: every voice, except that beyond the
    // newest few thousand, voices that ended are forgotten.
    const std::deque<Voice>& Voices() const { return voices_; }
    // A voice by id, or null.
    const Voice* Find(int voice) const;
    // How many voices sound now.
    int PlayingCount() const;
    // Ends a voice as if its clip had run out.
    void Finish(int voice);
    // Seconds the back end has been updated for.
    double Time() const { return time_; }

private:
    Voice* FindMutable(int voice);

    static constexpr std::size_t KeptVoices = 4096;

    std::deque<Voice> voices_;
    int firstId_ = 1;  // the id of voices_.front()
    int nextId_ = 1;
    double time_ = 0.0;
};

}  // namespace engine::audio

#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine::audio {

// Where sound comes out: plays clips as voices. The sound manager is its one
// user; volumes are final (channel and fades already applied), 0 to 1.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Starts a clip at a volume and pitch (1 is normal speed), once or in a
    // loop. Gives the voice's id, or -1 when it cannot play.
    virtual int StartVoice(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) = 0;
    // Changes a playing voice's volume; unknown voices are ignored.
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    // Stops a voice at once; unknown voices are ignored.
    virtual void StopVoice(int voice) = 0;
    // Whether a voice is still sounding.
    virtual bool IsVoicePlaying(int voice) const = 0;
    // Stops every voice at once.
    virtual void StopAllVoices() = 0;
    // The back end's per-frame work; the step is in unscaled seconds.
    virtual void Update(double seconds) = 0;
    // Opens the output now where it would be opened at the first voice.
    // Gives whether what is played can be heard.
    virtual bool OpenOutput() { return true; }
};

}  // namespace engine::audio

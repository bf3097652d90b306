#pragma once

namespace engine::audio {

// Stops the system's sound library from printing its own complaints (the
// lines ALSA writes to standard error when SDL probes for a device that is
// not there); the game says in its own words when sound is off. Call it
// before SDL's audio part starts. Does nothing where that library is absent.
void QuietSoundLibrary();

}  // namespace engine::audio

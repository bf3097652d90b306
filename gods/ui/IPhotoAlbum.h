#pragma once

#include <string>

namespace game {

// The photo album of the side activities, as the god windows reach it: the
// god window's album button queues it, the card book's button and markers
// open it at once, and the book's markers show which photos are received.
class IPhotoAlbum {
public:
    virtual ~IPhotoAlbum() = default;

    // Opens the album at once (every other window closes).
    virtual void ShowAlbum() = 0;
    // Puts the album's opening into the popup queue.
    virtual void EnqueueShowAlbum() = 0;
    // True when that photo (from 0) of the god is received.
    virtual bool IsPolaroidReceived(const std::string& godId, int index) const = 0;
};

}  // namespace game

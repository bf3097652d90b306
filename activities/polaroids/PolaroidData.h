#pragma once

#include "engine/json/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The status of one photo. Saved as its number.
enum class EPolaroidStatus : std::int32_t {
    None = 0,         // never stored
    Received = 1,     // won or granted; final
    Available = 2,    // may be played for in the minigame
    Unavailable = 3,  // the start
};

// One photo's saved state.
struct Polaroid {
    std::int32_t status = static_cast<std::int32_t>(EPolaroidStatus::Unavailable);

    EPolaroidStatus Status() const { return static_cast<EPolaroidStatus>(status); }
    void SetStatus(EPolaroidStatus value) { status = static_cast<std::int32_t>(value); }
};

POPPET_RECORD(Polaroid, status)

// The photos of one god, photo 1 to 5 at index 0 to 4.
struct PolaroidCharacter {
    std::string id;
    std::vector<Polaroid> polaroids;

    // A god's record with every photo unavailable.
    static PolaroidCharacter New(const std::string& godId, int count);
    // Photo n, or null when n is outside the list.
    Polaroid* TryGetPolaroid(int n);
    const Polaroid* TryGetPolaroid(int n) const;
};

POPPET_RECORD(PolaroidCharacter, id, polaroids)

// A photo bought in the store whose payment has not come yet: the god and
// the photo it was bought for.
struct PolaroidPurchase {
    std::string characterId;
    std::int32_t polaroidIndex = 0;
};

POPPET_RECORD(PolaroidPurchase, characterId, polaroidIndex)

// The main save's section "polaroidSavedDataset": every god's photos, and
// the photo purchases started and not yet paid, oldest first.
struct SavedDataset {
    std::vector<PolaroidCharacter> characters;
    std::vector<PolaroidPurchase> pendingPurchases;

    // The first record of that id, or null.
    PolaroidCharacter* GetCharacterBy(const std::string& id);
    const PolaroidCharacter* GetCharacterBy(const std::string& id) const;
};

POPPET_RECORD(SavedDataset, characters, pendingPurchases)

}  // namespace game

/*
 * Looks up photos by position and gods by id in the saved records, answering null when there is no
 * match.
 */
#include "activities/polaroids/PolaroidData.h"

namespace game {

PolaroidCharacter PolaroidCharacter::New(const std::string& godId, int count) {
    PolaroidCharacter record;
    record.id = godId;
    // New entries take Polaroid's default status, Unavailable; a negative count gives an empty
    // list.
    record.polaroids.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
    return record;
}

Polaroid* PolaroidCharacter::TryGetPolaroid(int n) {
    if (n < 0 || n >= static_cast<int>(polaroids.size())) return nullptr;
    return &polaroids[static_cast<std::size_t>(n)];
}

const Polaroid* PolaroidCharacter::TryGetPolaroid(int n) const {
    if (n < 0 || n >= static_cast<int>(polaroids.size())) return nullptr;
    return &polaroids[static_cast<std::size_t>(n)];
}

PolaroidCharacter* SavedDataset::GetCharacterBy(const std::string& id) {
    for (PolaroidCharacter& character : characters) {
        // Points into the vector, so the pointer must not be kept across adding or removing
        // characters.
        if (character.id == id) return &character;
    }
    return nullptr;
}

const PolaroidCharacter* SavedDataset::GetCharacterBy(const std::string& id) const {
    for (const PolaroidCharacter& character : characters) {
        if (character.id == id) return &character;
    }
    return nullptr;
}

}  // namespace game

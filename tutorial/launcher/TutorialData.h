#pragma once

#include "engine/json/Record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The kinds of tutorial, saved as their numbers.
enum class ETutorialType : int {
    Merge = 0,
    SpawnBox = 1,
    ReceiveGift = 2,
    BuyUnit = 3,
    Light = 4,
    Altar = 5,
    KillingSpirit = 6,
    LevelingArtifact = 7,
};

// The name of a kind, for logs ("Merge"); "Unknown(9)" for a number no kind has.
std::string TutorialTypeName(int type);

// The saved progress of one tutorial in the main save's "tutorialData". The
// type stays a plain number, so a record of a kind this version does not
// know is read, kept and written back as it was.
struct TutorialData {
    int type = 0;
    std::string id;
    bool completed = false;
    int lastStep = 0;
    // Local time of the first completion, in ticks; 0 until completed.
    std::int64_t completeTime = 0;

    TutorialData() = default;
    TutorialData(ETutorialType kind, std::string tutorialId)
        : type(static_cast<int>(kind)), id(std::move(tutorialId)) {}

    // The same kind and id (ids compared exactly).
    bool Compare(ETutorialType kind, std::string_view tutorialId) const {
        return type == static_cast<int>(kind) && id == tutorialId;
    }
    // Completed from now on; the time of the first completion is kept.
    void MarkAsCompleted(std::int64_t localNowTicks) {
        if (!completed || completeTime == 0) completeTime = localNowTicks;
        completed = true;
    }
};

POPPET_RECORD(TutorialData, type, id, completed, lastStep, completeTime)

}  // namespace game

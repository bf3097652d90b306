/*
 * Maps a saved type number to the fixed name that log lines and the launcher's counter sources are
 * built from; a number outside the switch reaches the last return, so -1 gives "Unknown(-1)".
 */
#include "tutorial/launcher/TutorialData.h"

namespace game {

std::string TutorialTypeName(int type) {
    switch (static_cast<ETutorialType>(type)) {
        case ETutorialType::Merge: return "Merge";
        case ETutorialType::SpawnBox: return "SpawnBox";
        case ETutorialType::ReceiveGift: return "ReceiveGift";
        case ETutorialType::BuyUnit: return "BuyUnit";
        case ETutorialType::Light: return "Light";
        case ETutorialType::Altar: return "Altar";
        case ETutorialType::KillingSpirit: return "KillingSpirit";
        case ETutorialType::LevelingArtifact: return "LevelingArtifact";
    }
    return "Unknown(" + std::to_string(type) + ")";
}

}  // namespace game

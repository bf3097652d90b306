/*
 * Holds the tutorials' text keys and speaker names as plain structs whose members start with
 * default values. LocalizationKeys nests the rest, and From lays the stored settings over a
 * freshly built object, so a reader uses the same fields whether or not the settings name them.
 * Nothing is looked up here: the fields hold keys, not the sentences shown.
 */
#pragma once

#include "engine/json/Json.h"
#include "engine/json/Record.h"

#include <string>

namespace game {

// The speaker names: the names of the dialogue box's speakers.
struct CharacterNames {
    // DialogManager picks a speaker by exact, case-sensitive comparison with its name, so a
    // changed value has to match a speaker's name to the letter.
    std::string mysteriousVoice = "MysteriousVoice";
    std::string goddess = "Goddess";
};
// The macro takes the members by name, so this list has to be kept in step with the struct when a
// field is added or removed.
POPPET_RECORD(CharacterNames, mysteriousVoice, goddess)

// The keys of the altar tutorials' lines.
struct OpenAltarTutorialMessages {
    std::string offerToGoToTheAltarFirstReplica = "Conversation_OpenAltarTutorial_OfferToGoToTheAltar_FirstReplica";
    std::string offerToGoToTheAltarSecondReplica = "Conversation_OpenAltarTutorial_OfferToGoToTheAltar_SecondReplica";
    // The key text does not follow from the field name: this one ends in Move_To_Altar, while
    // moveToGoddess ends in moveToGoddess. Copy a key exactly instead of rebuilding it from the
    // field.
    std::string moveToAltar = "Conversation_OpenAltarTutorial_Move_To_Altar";
    std::string startRitual = "Conversation_OpenAltarTutorial_Start_Ritual";
    std::string skipRitual = "Conversation_OpenAltarTutorial_Skip_Ritual";
    std::string mapRewardDescription = "Conversation_OpenAltarTutorial_mapRewardDescription";
    std::string moveToGoddess = "Conversation_OpenAltarTutorial_moveToGoddess";
    std::string skillLevelingTutorial = "Conversation_OpenAltarTutorial_skillLevelingTutorial";
    std::string blessingCellDescription = "Conversation_PurchaseOfAltarImprovements_BlessingCellDescription";
    std::string finish = "Conversation_PurchaseOfAltarImprovements_Finish";
};
POPPET_RECORD(OpenAltarTutorialMessages, offerToGoToTheAltarFirstReplica, offerToGoToTheAltarSecondReplica,
              moveToAltar, startRitual, skipRitual, mapRewardDescription, moveToGoddess, skillLevelingTutorial,
              blessingCellDescription, finish)

// The keys of the photo tutorials' lines.
struct PolaroidsTutorialMessages {
    std::string polaroidIsAvailable = "Conversation_PolaroidIsAvailable";
    std::string firstVisitPhotoAlbum = "Conversation_FirstVisitPhotoAlbum";
    std::string firstVisitMiniGame = "Conversation_FirstVisitMiniGame";
};
POPPET_RECORD(PolaroidsTutorialMessages, polaroidIsAvailable, firstVisitPhotoAlbum, firstVisitMiniGame)

// The keys of the lines said to the player.
struct MessagesForPlayer {
    std::string learningToMerge = "Conversation_LearningToMerge";
    std::string learningHowToCreateBoxes = "Conversation_LearningHowToCreateBoxes";
    std::string learningBuyUnit = "Conversation_LearningBuyUnit";
    std::string learningReceiveGift = "Conversation_LearningReceiveGift";
    std::string firstLevelUp = "Conversation_FirstLevelUp";
    OpenAltarTutorialMessages openAltarTutorial;
    PolaroidsTutorialMessages polaroidsTutorial;
};
POPPET_RECORD(MessagesForPlayer, learningToMerge, learningHowToCreateBoxes, learningBuyUnit, learningReceiveGift,
              firstLevelUp, openAltarTutorial, polaroidsTutorial)

// The game settings' "conversationLocalizationKeys".
struct LocalizationKeys {
    MessagesForPlayer messagesForPlayer;
    CharacterNames characterNames;

    // Read from the settings' stored form; a field left out keeps its default.
    static LocalizationKeys From(const engine::json::Json& stored) {
        LocalizationKeys keys;
        // Anything but an object, such as null or an array, is skipped, and the result is then all
        // defaults.
        if (stored.is_object()) engine::json::FromJson(stored, keys);
        return keys;
    }
};
POPPET_RECORD(LocalizationKeys, messagesForPlayer, characterNames)

}  // namespace game

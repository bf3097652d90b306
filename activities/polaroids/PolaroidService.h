#pragma once

#include "activities/polaroids/PolaroidData.h"
#include "data/remote/IRemoteValues.h"
#include "data/resources/ResourceDatabase.h"
#include "data/tables/gods/MetaCharacterDatabase.h"
#include "engine/signal/SignalBus.h"
#include "gods/MetaGameService.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "shell/save/SaveDataService.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "shell/save/ISavedSection.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// Every god's five polaroid photos. A photo starts unavailable, becomes
// available once its god is open and at the level the remote
// "polaroid_open_gods_level" sets for it, and is received by winning the
// tap minigame or by a grant (a store purchase, an offer). Availability is
// looked at again when a god gains a level, when the card book is shown and
// after every photo received. State: the main save's "polaroidSavedDataset".
//
// A god has as many photos as she has pictures, five at most: every walk
// over her photos stops there, and a photo index outside them is refused
// (logged) by every operation.
class PolaroidService : public engine::Object, public ISavedSection<SavedDataset> {
public:
    static constexpr int POLAROID_QUANTITY = 5;

    PolaroidService();
    ~PolaroidService() override;

    POPPET_INJECTABLE()
    // The gods and their table, the remote levels, the pictures (without them
    // every god has five photos), the save service (none in some tests: the
    // owner calls Load), the card book and the signal bus for analytics.
    void Construct(MetaGameService& gods, const MetaCharacterDatabase* table, const IRemoteValues* remote,
                   const ResourceDatabase* resources, SaveDataService* saveDataService, CharacterCardsWindow* book,
                   engine::SignalBus* signalBus);

    // ISavedSection: the stored section, or none for a new game. Every god of
    // the table without a record gets one of unavailable photos; a record's
    // photo list is made five long. The open levels are read here, once.
    void Load(std::optional<SavedDataset> section) override;
    const SavedDataset& GetSectionData() const override { return data_; }
    std::optional<SavedDataset> FreshSection() const override;
    const SavedDataset& Data() const { return data_; }

    // How many photos the god has (her pictures, five at most); 0 for an
    // unknown god.
    int PolaroidCount(const std::string& godId) const;
    // The god has a record and the index is one of her photos.
    bool IsValidPhoto(const std::string& godId, int index) const;
    // The photo's status; None for an unknown god or index.
    EPolaroidStatus GetStatus(const std::string& godId, int index) const;
    bool IsPolaroidReceived(const std::string& godId, int index) const;
    int GetReceivedPolaroidsCount(const std::string& godId) const;
    // "{god}_{index + 1}", the minigame's id of a photo.
    static std::string GetPolaroidId(const std::string& godId, int index);
    // The god level that opens photo n.
    int GetCharacterLevelFor(int n) const;
    const std::vector<int>& OpenLevels() const { return openLevels_; }

    // Receives one photo: "Polaroid_Opened", status Received, availability
    // looked at again, DataChanged. False (logged, nothing changed) for an
    // unknown god or a photo she does not have. A photo not yet available is
    // received all the same (it was paid for).
    bool ReceivePolaroid(const std::string& godId, int index);
    // Grants up to count photos not yet received, from startIndex on; returns
    // how many could not be granted (all of them for an unknown god).
    int ReceivePolaroids(const std::string& godId, int count, int startIndex = 0);
    // Makes the photos of open gods whose level is reached available.
    void UpdateStatusForAllPolaroids();
    // Asks for the main save (time bought in the minigame).
    void InvokeDataChanged() { DataChanged.Invoke(); }

    // The store purchases of a photo: noted when started, taken when paid.
    void AddPendingPurchase(const std::string& godId, int index);
    std::optional<PolaroidPurchase> TakePendingPurchase();
    bool HasPendingPurchase() const { return !data_.pendingPurchases.empty(); }
    // Forgets the newest purchase started (it failed).
    void DropNewestPendingPurchase();

    // The main save must be written.
    engine::Event<> DataChanged;
    // A photo was received: (god, index).
    engine::Event<const std::string&, int> PolaroidReceived;

protected:
    void OnDestroy() override;

private:
    PolaroidCharacter* Record(const std::string& godId, int index, const char* action);
    void AddMissingRecords();

    MetaGameService* gods_ = nullptr;
    const MetaCharacterDatabase* table_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    engine::SignalBus* bus_ = nullptr;
    SavedDataset data_;
    std::vector<int> openLevels_;
    engine::ConnectionGroup connections_;
};

}  // namespace game

/*
 * Keeps the saved photo records of the gods, moves photos from unavailable to available to
 * received, and queues pending photo purchases. Load prepares the data: it repairs what was saved
 * and adds absent records. After that, status queries and grants pass through IsValidPhoto, which
 * limits an index to the photos a god has. Level-ups, the showing of the card book and grants run
 * UpdateStatusForAllPolaroids. DataChanged, registered as a save trigger, follows each grant and
 * each change of the queue.
 */
#include "activities/polaroids/PolaroidService.h"

#include "activities/polaroids/PolaroidAnalytics.h"
#include "data/resources/ResourceDatabase.h"
#include "data/tables/gods/MetaCharacterDatabase.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "gods/MetaGameService.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "gods/ui/PolaroidLevels.h"
#include "shell/save/SaveDataService.h"

#include <algorithm>

namespace game {

// The default levels apply until Load replaces them with those built from the remote values.
PolaroidService::PolaroidService() : engine::Object("PolaroidService") { openLevels_ = DefaultPolaroidLevels(); }

PolaroidService::~PolaroidService() = default;

void PolaroidService::Construct(MetaGameService& gods, const MetaCharacterDatabase* table, const IRemoteValues* remote,
                                const ResourceDatabase* resources, SaveDataService* saveDataService,
                                CharacterCardsWindow* book, engine::SignalBus* signalBus) {
    gods_ = &gods;
    table_ = table;
    remote_ = remote;
    resources_ = resources;
    bus_ = signalBus;
    // Drops earlier subscriptions, so a second Construct does not leave each event handled twice.
    connections_.DisconnectAll();
    connections_ += gods.CharacterLevelUp.Subscribe([this](const std::string&, int) { UpdateStatusForAllPolaroids(); });
    if (book != nullptr) connections_ += book->OnShowed.Subscribe([this] { UpdateStatusForAllPolaroids(); });
    if (saveDataService != nullptr) {
        saveDataService->AddSection(ELoadStep::PolaroidService, *this);
        saveDataService->AddSaveTrigger(DataChanged);
    }
}

// The subscribed lambdas hold this object's address, so they must not outlive it.
void PolaroidService::OnDestroy() { connections_.DisconnectAll(); }

// Without a table the result is an empty dataset, not an absent one; AddMissingRecords can still
// add the gods known to the game service.
std::optional<SavedDataset> PolaroidService::FreshSection() const {
    SavedDataset fresh;
    if (table_ != nullptr) {
        for (const MetaCharacterVo& god : table_->GetData()) {
            fresh.characters.push_back(PolaroidCharacter::New(god.id, POLAROID_QUANTITY));
        }
    }
    return fresh;
}

void PolaroidService::Load(std::optional<SavedDataset> section) {
    data_ = section ? std::move(*section) : FreshSection().value_or(SavedDataset{});
    for (PolaroidCharacter& character : data_.characters) {
        if (static_cast<int>(character.polaroids.size()) != POLAROID_QUANTITY) {
            engine::log::Warning("The polaroids of \"" + character.id + "\" are " +
                                 std::to_string(character.polaroids.size()) + ", not " +
                                 std::to_string(POLAROID_QUANTITY) + "; the list is made " +
                                 std::to_string(POLAROID_QUANTITY) + " long");
            // A longer list loses its tail and a shorter one gains default polaroids. This comes
            // before the status check, so the added ones are checked too.
            character.polaroids.resize(POLAROID_QUANTITY);
        }
        for (Polaroid& polaroid : character.polaroids) {
            const EPolaroidStatus status = polaroid.Status();
            if (status != EPolaroidStatus::Received && status != EPolaroidStatus::Available &&
                status != EPolaroidStatus::Unavailable) {
                engine::log::Warning("A polaroid of \"" + character.id + "\" has the status " +
                                     std::to_string(polaroid.status) + "; it is read as unavailable");
                polaroid.SetStatus(EPolaroidStatus::Unavailable);
            }
        }
    }
    AddMissingRecords();
    // Loading sets the levels at which photos open but raises no status; that is left to
    // UpdateStatusForAllPolaroids.
    openLevels_ = PolaroidLevels(remote_);
}

void PolaroidService::AddMissingRecords() {
    // A save older than a god of the table gets her record here, so every
    // operation finds one; records of gods no longer in the table are kept.
    std::vector<std::string> ids;
    if (table_ != nullptr) {
        for (const MetaCharacterVo& god : table_->GetData()) ids.push_back(god.id);
    }
    if (gods_ != nullptr) {
        for (int i = 0; i < gods_->CharacterCount(); ++i) {
            std::string id;
            if (gods_->TryGetCharacterIdByIndex(i, id)) ids.push_back(id);
        }
    }
    for (const std::string& id : ids) {
        // The table and the game service may name the same god; the second time her new record is
        // found, so no duplicate is made.
        if (id.empty() || data_.GetCharacterBy(id) != nullptr) continue;
        data_.characters.push_back(PolaroidCharacter::New(id, POLAROID_QUANTITY));
    }
}

int PolaroidService::PolaroidCount(const std::string& godId) const {
    if (data_.GetCharacterBy(godId) == nullptr) return 0;
    // Without resources the pictures cannot be counted, so every slot counts as a photo. With
    // them, a god who has no textures has no photos.
    if (resources_ == nullptr) return POLAROID_QUANTITY;
    const CharacterTextures* textures = resources_->GetCharacterTexturesById(godId);
    const int pictures = textures != nullptr ? textures->GetPaloroidNumber() : 0;
    return std::clamp(pictures, 0, POLAROID_QUANTITY);
}

bool PolaroidService::IsValidPhoto(const std::string& godId, int index) const {
    // An unknown god has a count of 0, so true also means that her record exists; GetStatus
    // dereferences the record on that ground.
    return index >= 0 && index < PolaroidCount(godId);
}

EPolaroidStatus PolaroidService::GetStatus(const std::string& godId, int index) const {
    if (!IsValidPhoto(godId, index)) return EPolaroidStatus::None;
    const Polaroid* polaroid = data_.GetCharacterBy(godId)->TryGetPolaroid(index);
    return polaroid != nullptr ? polaroid->Status() : EPolaroidStatus::None;
}

bool PolaroidService::IsPolaroidReceived(const std::string& godId, int index) const {
    return GetStatus(godId, index) == EPolaroidStatus::Received;
}

int PolaroidService::GetReceivedPolaroidsCount(const std::string& godId) const {
    int count = 0;
    for (int n = 0; n < PolaroidCount(godId); ++n) count += IsPolaroidReceived(godId, n) ? 1 : 0;
    return count;
}

std::string PolaroidService::GetPolaroidId(const std::string& godId, int index) {
    // Ids count from 1: index 0 of god "a" gives "a_1".
    return godId + "_" + std::to_string(index + 1);
}

int PolaroidService::GetCharacterLevelFor(int n) const {
    // A photo without an entry in the list needs level 0, so any level from 0 up opens it.
    if (n < 0 || n >= static_cast<int>(openLevels_.size())) return 0;
    return openLevels_[static_cast<std::size_t>(n)];
}

PolaroidCharacter* PolaroidService::Record(const std::string& godId, int index, const char* action) {
    if (!IsValidPhoto(godId, index)) {
        engine::log::Error(std::string(action) + ": \"" + godId + "\" has no photo " + std::to_string(index));
        return nullptr;
    }
    return data_.GetCharacterBy(godId);
}

// Neither the level nor an earlier grant is checked: a photo received before is reported and
// announced again, which is why ReceivePolaroids skips those itself.
bool PolaroidService::ReceivePolaroid(const std::string& godId, int index) {
    PolaroidCharacter* character = Record(godId, index, "The polaroid is not received");
    if (character == nullptr) return false;
    if (bus_ != nullptr && bus_->IsDeclared<AnalyticsSignal>()) {
        // The signal carries the zero-based index: photo 0 of "a" is reported as "a_0", while
        // GetPolaroidId names it "a_1".
        bus_->Fire<AnalyticsSignal>(
            PolaroidAnalyticsSignal("Polaroid_Opened", {{"ID", godId + "_" + std::to_string(index)}}));
    }
    character->TryGetPolaroid(index)->SetStatus(EPolaroidStatus::Received);
    // The refresh runs before both events, so the save trigger and the listeners of
    // PolaroidReceived find the statuses already settled.
    UpdateStatusForAllPolaroids();
    DataChanged.Invoke();
    PolaroidReceived.Invoke(godId, index);
    return true;
}

// Grants the lowest photos not yet received and returns how many of the count were left over. With
// three photos, index 1 already received, a count of 3 from index 0 grants 0 and 2 and returns 1.
// For an unknown god the whole count comes back.
int PolaroidService::ReceivePolaroids(const std::string& godId, int count, int startIndex) {
    if (count <= 0) return 0;
    if (data_.GetCharacterBy(godId) == nullptr) return count;
    int granted = 0;
    for (int n = std::max(0, startIndex); n < PolaroidCount(godId) && granted < count; ++n) {
        if (IsPolaroidReceived(godId, n)) continue;
        if (ReceivePolaroid(godId, n)) ++granted;
    }
    return count - granted;
}

void PolaroidService::UpdateStatusForAllPolaroids() {
    if (gods_ == nullptr) return;
    for (int i = 0; i < gods_->CharacterCount(); ++i) {
        if (!gods_->CharacterIsOpened(i)) continue;
        const MetaCharacterData* god = gods_->GetCharacterByIndex(i);
        if (god == nullptr) continue;
        PolaroidCharacter* character = data_.GetCharacterBy(god->id);
        if (character == nullptr) continue;
        for (int n = 0; n < PolaroidCount(god->id); ++n) {
            Polaroid* polaroid = character->TryGetPolaroid(n);
            // Only an unavailable photo is raised, so a received one keeps its status and nothing
            // is ever taken back here. Reaching exactly the needed level is enough.
            if (polaroid != nullptr && polaroid->Status() == EPolaroidStatus::Unavailable &&
                god->level >= GetCharacterLevelFor(n)) {
                polaroid->SetStatus(EPolaroidStatus::Available);
            }
        }
    }
}

void PolaroidService::AddPendingPurchase(const std::string& godId, int index) {
    data_.pendingPurchases.push_back(PolaroidPurchase{godId, index});
    DataChanged.Invoke();
}

std::optional<PolaroidPurchase> PolaroidService::TakePendingPurchase() {
    if (data_.pendingPurchases.empty()) return std::nullopt;
    // Copied, not referenced, because the erase below destroys the front element. Taking from the
    // front hands purchases out in the order they were added.
    PolaroidPurchase oldest = data_.pendingPurchases.front();
    data_.pendingPurchases.erase(data_.pendingPurchases.begin());
    DataChanged.Invoke();
    return oldest;
}

// Removes from the end where AddPendingPurchase adds, so it undoes the latest addition and leaves
// older purchases waiting.
void PolaroidService::DropNewestPendingPurchase() {
    if (data_.pendingPurchases.empty()) return;
    data_.pendingPurchases.pop_back();
    DataChanged.Invoke();
}

}  // namespace game

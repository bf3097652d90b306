/*
 * Keeps the tutorials' saved records and runs the registered tutorials one at a time. Load fills
 * data_, Add gives a tutorial a reference to its record there and puts it in tutorials_, and the
 * tick drops the unneeded ones and starts the first that is ready. The normal end and the two
 * commands all pass through ReleaseActive, which keeps active_, the list and the busy counter in
 * step. Load has to come before Add, because it clears the records that Add hands out references
 * to.
 */
#include "engine/di/Container.h"
#include "tutorial/launcher/TutorialLaunchService.h"

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "shell/save/SaveDataService.h"
#include "shell/windows/queue/CounterService.h"

#include <algorithm>

namespace game {

void TutorialLaunchService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void TutorialLaunchService::Construct(const engine::IClock& clock, CounterService* counters,
                                      SaveDataService* saveDataService) {
    clock_ = &clock;
    counters_ = counters;
    save_ = saveDataService;
    // The section joins the load order only while the save is not loaded yet. Without a save
    // service the records live in memory alone and RequestSave does nothing.
    if (save_ != nullptr && !save_->IsLoaded()) save_->AddSection(ELoadStep::TutorialLaunchService, *this);
}

void TutorialLaunchService::Load(std::optional<std::vector<TutorialData>> section) {
    data_.clear();
    // Only a missing section sets this flag; a section that is present but empty leaves it false.
    loadedWithoutRecords_ = !section.has_value();
    if (!section) return;
    // One record per type and id: a repeated one is folded into the first
    // (completed when either is), so no tutorial is played again.
    for (TutorialData& record : *section) {
        auto same = std::find_if(data_.begin(), data_.end(), [&](const TutorialData& kept) {
            return kept.type == record.type && kept.id == record.id;
        });
        if (same == data_.end()) {
            data_.push_back(std::move(record));
            continue;
        }
        engine::log::Warning("The tutorial record " + TutorialTypeName(record.type) + " \"" + record.id +
                             "\" is saved twice; the two are kept as one");
        // The time travels with the flag. A first record at step 2, not completed, and a second at
        // step 5, completed at time T, become one record at step 5, completed at T. When both are
        // completed, the first one's time stays.
        if (record.completed && !same->completed) {
            same->completed = true;
            same->completeTime = record.completeTime;
        }
        same->lastStep = std::max(same->lastStep, record.lastStep);
    }
}

const std::vector<TutorialData>& TutorialLaunchService::GetSectionData() const {
    // The records live in a deque but the save wants a vector, so they are copied into section_.
    // The returned list is a snapshot that the next call overwrites.
    section_.assign(data_.begin(), data_.end());
    return section_;
}

void TutorialLaunchService::TreatAsPastTutorials(const std::vector<ETutorialType>& types) {
    for (ETutorialType type : types) {
        // Light tutorials share one type and differ by id, so the record to complete has to be
        // named; the other types are recorded here without an id.
        RecordFor(type, type == ETutorialType::Light ? "preAltar" : "").MarkAsCompleted(LocalNowTicks());
    }
    // Those registered already are dropped without a word: they never ran.
    std::erase_if(tutorials_, [this](ITutorial* tutorial) {
        if (tutorial == active_) return false;
        const TutorialData* record = FindRecord(tutorial->Type());
        // Looking up by type alone finds the first Light record, whatever its id. Without the
        // Light exception, a completed "preAltar" would also drop the polaroid tutorials that have
        // not been played.
        if (record == nullptr || !record->completed || tutorial->Type() == ETutorialType::Light) return false;
        tutorial->ForceFinish();
        return true;
    });
    RequestSave();
}

TutorialData& TutorialLaunchService::RecordFor(ETutorialType type, const std::string& id) {
    for (TutorialData& record : data_) {
        if (record.Compare(type, id)) return record;
    }
    // Growing a deque at its end leaves references to its elements valid, so the records already
    // handed to tutorials stay good. A vector could move them here.
    data_.emplace_back(type, id);
    return data_.back();
}

const TutorialData* TutorialLaunchService::FindRecord(ETutorialType type, std::string_view id) const {
    for (const TutorialData& record : data_) {
        if (record.Compare(type, id)) return &record;
    }
    return nullptr;
}

const TutorialData* TutorialLaunchService::FindRecord(ETutorialType type) const {
    for (const TutorialData& record : data_) {
        if (record.type == static_cast<int>(type)) return &record;
    }
    return nullptr;
}

void TutorialLaunchService::Add(ITutorialParams& tutorialParams) {
    const ETutorialType type = tutorialParams.Type();
    const std::string id = tutorialParams.Id();
    // Every room asks; the tutorial reads the room on screen when it acts.
    if (!registered_.emplace(static_cast<int>(type), id).second) return;
    const TutorialData* saved = FindRecord(type, id);
    // The pair stays in registered_, so later requests for a completed tutorial stop at the check
    // above.
    if (saved != nullptr && saved->completed) return;
    ITutorial* tutorial = tutorialParams.Tutorial();
    // Without a tutorial object nothing is registered and no record is made.
    if (tutorial == nullptr) {
        // The pair is taken out again so that a later request, made when the tutorial exists, can
        // still register it.
        registered_.erase({static_cast<int>(type), id});
        return;
    }
    // A record made here starts as not completed, so from this point IsCompleted for a type that
    // had no record turns from true to false.
    tutorialParams.Init(*tutorial, RecordFor(type, id));
    // "tutor.all.end" came before it: it is ended as it registers, so that
    // nothing reads it as running or to come in the meantime.
    if (finishAllAsked_) {
        tutorial->ForceFinish();
        RequestSave();
        return;
    }
    tutorials_.push_back(tutorial);
}

void TutorialLaunchService::UpdateServiceState() {
    if (finishAllAsked_) {
        finishAllAsked_ = false;
        FinishAllTutorials();
        // FinishAllTutorials raises the flag itself, so it is lowered a second time. Left up, it
        // would end the whole list at each tick and every tutorial added later.
        finishAllAsked_ = false;
    }
    if (active_ != nullptr) return;
    // This comes before the check for an empty list, so spawning is switched back on after the
    // last tutorial too.
    if (setSpawning_) setSpawning_(true);
    if (tutorials_.empty()) return;
    // Those no longer needed are completed and dropped, without a word.
    const std::vector<ITutorial*> listed = tutorials_;
    // The loop walks a copy and only collects, so tutorials_ is not changed under it. With A, B
    // and C listed and B no longer needed, A and C remain in that order and A is asked first
    // below.
    std::vector<ITutorial*> dropped;
    for (ITutorial* tutorial : listed) {
        if (tutorial->CanFinish()) {
            tutorial->ForceFinish();
            dropped.push_back(tutorial);
        }
    }
    if (!dropped.empty()) {
        std::erase_if(tutorials_, [&](ITutorial* t) { return std::find(dropped.begin(), dropped.end(), t) != dropped.end(); });
        RequestSave();
    }
    for (ITutorial* tutorial : tutorials_) {
        if (tutorial->CanLaunch()) {
            Start(*tutorial);
            // The loop must not go on after Start: a tutorial that ends during its launch is
            // erased from tutorials_, which breaks the iterator.
            return;
        }
    }
}

// The active pointer, the counter and the subscription are all set before Launch, so a tutorial
// that ends inside Launch is still released properly.
void TutorialLaunchService::Start(ITutorial& tutorial) {
    active_ = &tutorial;
    if (counters_ != nullptr) counters_->Increment(CounterSource(tutorial), ECounterType::Tutorial);
    activeFinished_ = tutorial.SubscribeFinished([this] { OnActiveFinished(); });
    tutorial.Launch();
}

std::string TutorialLaunchService::CounterSource(const ITutorial& tutorial) {
    // The same text is built for raising and lowering the counter, so the two match; BuyUnit gives
    // "BuyUnitTutorial".
    return TutorialTypeName(static_cast<int>(tutorial.Type())) + "Tutorial";
}

void TutorialLaunchService::ReleaseActive() {
    ITutorial* ended = active_;
    activeFinished_.Disconnect();
    // Cleared before the counter is lowered, so a second call finds nothing active and cannot
    // lower it twice.
    active_ = nullptr;
    if (ended == nullptr) return;
    std::erase(tutorials_, ended);
    if (counters_ != nullptr) counters_->Decrement(CounterSource(*ended), ECounterType::Tutorial);
}

void TutorialLaunchService::OnActiveFinished() {
    if (active_ == nullptr) return;
    // Released before Finished is raised, so listeners already see that no tutorial is running.
    ReleaseActive();
    RequestSave();
    Finished.Invoke();
}

void TutorialLaunchService::FinishCurrentTutorial() {
    if (active_ == nullptr) {
        engine::log::Info("No tutorial is running");
        return;
    }
    ITutorial* running = active_;
    // Disconnected before the forced end, so a finish reported during it cannot reach
    // OnActiveFinished and raise Finished twice.
    activeFinished_.Disconnect();
    running->ForceFinish();
    ReleaseActive();
    RequestSave();
    Finished.Invoke();
}

void TutorialLaunchService::FinishAllTutorials() {
    // Registrations still to come are ended at the first tick.
    finishAllAsked_ = true;
    if (active_ != nullptr) {
        ITutorial* running = active_;
        activeFinished_.Disconnect();
        running->ForceFinish();
        // This also takes the running tutorial out of tutorials_, so the loop below does not end
        // it a second time.
        ReleaseActive();
    }
    const std::vector<ITutorial*> listed = tutorials_;
    tutorials_.clear();
    for (ITutorial* tutorial : listed) tutorial->ForceFinish();
    RequestSave();
}

void TutorialLaunchService::RequestSave() {
    if (save_ != nullptr) save_->CallSaveData();
}

// Without a clock the time is 0, which a record reads as not set yet, so a later MarkAsCompleted
// can still fill it in.
std::int64_t TutorialLaunchService::LocalNowTicks() const { return clock_ != nullptr ? clock_->LocalNowTicks() : 0; }

bool TutorialLaunchService::IsCompleted(ETutorialType type) const {
    if (const TutorialData* record = FindRecord(type)) return record->completed;
    if (missingLogged_.insert(static_cast<int>(type)).second) {
        engine::log::Info("The game holds no " + TutorialTypeName(static_cast<int>(type)) +
                          " tutorial; it counts as completed");
    }
    return true;
}

bool TutorialLaunchService::IsCompleted(std::string_view tutorialId) const {
    for (const TutorialData& record : data_) {
        if (record.id == tutorialId) return record.completed;
    }
    return false;
}

std::int64_t TutorialLaunchService::GetCompleteTime(ETutorialType type) const {
    const TutorialData* record = FindRecord(type);
    // 0 stands both for a missing record and for a tutorial not completed yet.
    return record != nullptr ? record->completeTime : 0;
}

}  // namespace game

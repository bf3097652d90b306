/*
 * Keeps the magic ball's pictures and effect id in step with the artifact's level. Construct
 * stores the collaborators and subscribes; each change of the artifact data then reads the level,
 * fetches both sprites and picks the effect. Nothing is fetched before the first such change.
 */
#include "loot/strip/MagicBallUIController.h"

#include "data/resources/ResourceDatabase.h"
#include "engine/log/Log.h"
#include "loot/artifacts/TableUpgradeService.h"

namespace game {

void MagicBallUIController::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void MagicBallUIController::Construct(const ResourceDatabase* resourceDatabase,
                                      TableUpgradeService& tableUpgradeService) {
    resources_ = resourceDatabase;
    artifacts_ = &tableUpgradeService;
    // Listening starts with the collaborators, before the artifacts' load-complete work.
    Initialize();
}

// Refusing an empty list keeps accordance_.back() valid in UpdateMagicBallVFX.
void MagicBallUIController::SetAccordance(std::vector<AccordanceMagicBallLevelWithVFX> accordance) {
    if (accordance.empty()) {
        engine::log::Error("The magic ball has no effects by level; it keeps its previous ones");
        return;
    }
    accordance_ = std::move(accordance);
}

void MagicBallUIController::Initialize() {
    if (artifacts_ == nullptr) return;
    changed_ = artifacts_->OnDataChanged.Subscribe([this] { TableDataChanged(); });
}

void MagicBallUIController::TableDataChanged() {
    const int level = artifacts_->GetItemLevel(ETableItemType::MagicBall);
    if (resources_ != nullptr) {
        ball_ = resources_->GetTableItemTextures(ETableItemType::MagicBall).GetItemSprite(level);
        empty_ = resources_->GetEmptyMagicBallSprite(level);
    }
    UpdateMagicBallVFX(level);
}

// Table levels count from 1 and artifact levels from 0. With the default table, level 0 gives
// "MagicBallIdle" and level 1 "MagicBallGlow"; level 2 has no entry and takes the last,
// "MagicBallUpgrade".
void MagicBallUIController::UpdateMagicBallVFX(int artifactLevel) {
    const AccordanceMagicBallLevelWithVFX* chosen = &accordance_.back();
    for (const AccordanceMagicBallLevelWithVFX& pair : accordance_) {
        // Level 0 marks no valid entry; the wide signed type keeps the subtraction from wrapping.
        if (pair.Level != 0 && static_cast<std::int64_t>(pair.Level) - 1 == artifactLevel) {
            chosen = &pair;
            break;
        }
    }
    // A missing effect is logged by the registry; the ball then shows none.
    if (resources_ != nullptr && resources_->GetMagicBallVFX(chosen->VFXId) == nullptr) {
        vfxId_.clear();
    } else {
        vfxId_ = chosen->VFXId;
    }
    ++vfxCount_;
}

}  // namespace game

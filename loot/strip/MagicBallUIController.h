#pragma once

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/signal/Connection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ResourceDatabase;
class TableUpgradeService;

// Which effect the magic ball shows at a level (the level counted from 1).
struct AccordanceMagicBallLevelWithVFX {
    std::uint32_t Level = 0;
    std::string VFXId;
};

// Shows the magic-ball artifact on the main screen: the ball's picture for
// its level, the empty-ball picture, and an effect chosen by the level.
// Follows every change of the artifacts.
class MagicBallUIController final : public engine::Object {
public:
    MagicBallUIController() : engine::Object("MagicBallUIController") {}

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(const ResourceDatabase* resourceDatabase, TableUpgradeService& tableUpgradeService);
    // The effects by level (editor data); never left empty.
    void SetAccordance(std::vector<AccordanceMagicBallLevelWithVFX> accordance);

    // Listens to the artifacts (Construct does so, before their load-complete work).
    void Initialize();
    void TableDataChanged();
    void UpdateMagicBallVFX(int artifactLevel);

    engine::render::SpriteRef BallImage() const { return ball_; }
    engine::render::SpriteRef EmptyImage() const { return empty_; }
    const std::string& CurrentVFXId() const { return vfxId_; }
    // How many times the effect was made again.
    int VFXCount() const { return vfxCount_; }

private:
    const ResourceDatabase* resources_ = nullptr;
    TableUpgradeService* artifacts_ = nullptr;
    std::vector<AccordanceMagicBallLevelWithVFX> accordance_{{1, "MagicBallIdle"}, {2, "MagicBallGlow"},
                                                             {5, "MagicBallUpgrade"}};
    engine::render::SpriteRef ball_;
    engine::render::SpriteRef empty_;
    std::string vfxId_;
    int vfxCount_ = 0;
    engine::Connection changed_;
};

}  // namespace game

#pragma once

#include "engine/core/Handle.h"
#include "shell/windows/view/WindowView.h"

#include <vector>

namespace engine::art {
class SpriteLibrary;
}
namespace engine::ui {
class Button;
class Image;
class ParticleBurst;
class Text;
}

namespace game {

class GameSounds;
class LootChestRewardPopup;
class LootList;

// The reveal's look: the counter, a row of closed tiles that open one by one
// with a burst of sparks, the lower part with the next button ("Open") and,
// once every tile is open, the collect button ("Collect").
class LootChestRewardPopupView : public WindowView {
public:
    static constexpr int kMaxTiles = 10;

    explicit LootChestRewardPopupView(std::string name = "LootChestRewardPopupView") : WindowView(std::move(name)) {}

    static LootChestRewardPopupView& Build(LootChestRewardPopup& popup, const LootList* lootList,
                                           const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameSounds* sounds);

private:
    struct Tile {
        engine::Handle<engine::ui::Image> frame;
        engine::Handle<engine::ui::Image> closed;
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> count;
    };

    void Redraw(int opened);

    LootChestRewardPopup* popup_ = nullptr;
    const LootList* loot_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    std::vector<Tile> tiles_;
    engine::Handle<engine::ui::Text> counter_;
    engine::Handle<engine::ui::Image> bottom_;
    engine::Handle<engine::ui::Button> collect_;
    engine::Handle<engine::ui::ParticleBurst> burst_;
};

}  // namespace game

#pragma once

#include "engine/core/Handle.h"
#include "shell/windows/view/WindowView.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}
namespace engine::ui {
class Image;
class Text;
}

namespace game {

class GameSounds;
class LootChestOfferPopup;
class LootList;

// The loot chest popup's look: the chest, the line about its ten items, a
// tile for every kind of loot it may hold, the buy button with the crystal
// price ("Buy") and the close button.
class LootChestOfferPopupView : public WindowView {
public:
    explicit LootChestOfferPopupView(std::string name = "LootChestOfferPopupView") : WindowView(std::move(name)) {}

    static LootChestOfferPopupView& Build(LootChestOfferPopup& popup, const LootList* lootList,
                                          const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameSounds* sounds);

private:
    void Redraw();

    LootChestOfferPopup* popup_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    const LootList* loot_ = nullptr;
    engine::Handle<engine::ui::Text> price_;
    // The loot tiles' pictures by loot id.
    std::vector<std::pair<std::string, engine::Handle<engine::ui::Image>>> icons_;
};

}  // namespace game

#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Event.h"
#include "shell/windows/Window.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameSounds;
class LootChestOffer;
class WindowManager;

// The loot chest's reveal. The loot is granted before it opens; it shows one
// closed tile per item and a counter n/n. Each press of the next button
// opens the next tile and lowers the counter by one; after the last one the
// next button goes and the collect button comes, which takes the chest off
// the field (when it was bought there) and closes the reveal.
class LootChestRewardPopup final : public Window<LootChestRewardPopup> {
public:
    static constexpr std::string_view ClassName = "LootChestRewardPopup";

    void Construct(WindowManager& windowManager, GameSounds* sounds);
    void Bind(LootChestOffer& offer);

    // Takes the granted loot (ids in draw order) and whether the chest was
    // bought in the shop; every tile closed.
    void Initialize(std::vector<std::string> loot, bool openInShop);
    void ButtonNextReward();
    void ButtonCollect();
    // Shows the reveal at once unless it is open.
    void Show();

    const std::vector<std::string>& Loot() const { return loot_; }
    // The tiles opened so far.
    int Revealed() const { return currentLootId_; }
    // "{left}/{count}".
    std::string CounterText() const;
    bool IsCollectShown() const { return collectShown_; }

    // What the reveal shows changed; the int is the tile just opened (-1 otherwise).
    engine::Event<int> Changed;

private:
    WindowManager* windowManager_ = nullptr;
    GameSounds* sounds_ = nullptr;
    engine::Handle<LootChestOffer> offer_;
    std::vector<std::string> loot_;
    int currentLootId_ = 0;
    bool openInShop_ = false;
    bool collectShown_ = false;
};

}  // namespace game

#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class LocalizationDatabase;
class PlayerEnergyStore;

// The energy store's look: the energy for crystals with its price button,
// the reset countdown after a purchase today, the energy for an ad with its
// button and the ads left, and the close button. It is a child of the
// window and redraws when the store changes.
class PlayerEnergyStoreView : public engine::ui::Canvas {
public:
    explicit PlayerEnergyStoreView(std::string name = "PlayerEnergyStoreView") : engine::ui::Canvas(std::move(name)) {}

    // Builds the view under the window and wires its buttons to it.
    static PlayerEnergyStoreView& Build(PlayerEnergyStore& store, const engine::art::SpriteLibrary* art,
                                        const LocalizationDatabase* localization);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void Redraw();
    std::string Localized(const std::string& key) const;

    PlayerEnergyStore* store_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    engine::Handle<engine::ui::Image> panel_;
    engine::Handle<engine::ui::Text> crystalAmount_;
    engine::Handle<engine::ui::Text> price_;
    engine::Handle<engine::ui::Button> buy_;
    engine::Handle<engine::ui::Text> timeToReset_;
    engine::Handle<engine::ui::Text> adAmount_;
    engine::Handle<engine::ui::Text> adCaption_;
    engine::Handle<engine::ui::Button> ad_;
    engine::Handle<engine::ui::Text> adsLeft_;
    std::vector<engine::Connection> connections_;
    bool dirty_ = true;
};

}  // namespace game

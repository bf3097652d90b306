#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class GameResourceService;
class InAppShopTab;
struct CrystalRow;
class LocalizationDatabase;
class WindowView;

// The in-app tab's look under the shop window's in-app area: the no-ads
// banner, a row of crystal tiles (the ad tiles first, with their watch
// button, then the amount and store price of each pack) and a column of
// pack cards (pictures, title, description, and their buy buttons with the
// crossed-out "before" prices). It redraws when the tab changes.
class InAppShopTabView final : public engine::Object {
public:
    InAppShopTabView() : engine::Object("InAppShopTabView") {}

    // Builds the look under `area` (the shop view's in-app content); the
    // clicks go through `view` for their sound.
    static InAppShopTabView& Build(engine::Object& area, WindowView& view, InAppShopTab& tab,
                                   GameResourceService* goods, const engine::art::SpriteLibrary& art);

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the texts (none in some tests: the keys show).
    void Construct(const LocalizationDatabase* localization) { localization_ = localization; }

protected:
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override;

private:
    struct Tile {
        engine::Handle<engine::ui::Image> frame;
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> amount;
        engine::Handle<engine::ui::Button> buy;
        engine::Handle<engine::ui::Text> price;
    };
    struct PriceButton {
        engine::Handle<engine::ui::Button> button;
        engine::Handle<engine::ui::Text> before;
        engine::Handle<engine::ui::Image> strike;
        engine::Handle<engine::ui::Text> price;
    };
    struct Card {
        engine::Handle<engine::ui::Image> frame;
        std::vector<engine::Handle<engine::ui::Image>> pictures;
        engine::Handle<engine::ui::Text> title;
        engine::Handle<engine::ui::Text> description;
        PriceButton crystals;
        PriceButton money;
    };

    void Redraw();
    // Draws a crystal tile from its row at its place in the row of tiles.
    void DrawTile(Tile& tile, const CrystalRow& row, float x);

    InAppShopTab* tab_ = nullptr;
    GameResourceService* goods_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::Button> noAds_;
    std::vector<Tile> tiles_;
    std::vector<Tile> adTiles_;
    std::vector<Card> cards_;
    engine::Connection changed_;
    bool dirty_ = true;
};

}  // namespace game

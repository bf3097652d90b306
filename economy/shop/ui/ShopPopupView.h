#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/localization/LocalizationDatabase.h"
#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/windows/view/WindowView.h"

namespace engine::art {
class SpriteLibrary;
}

namespace game {


class GameSounds;
class ShopPopup;
class UnitShop;

// The shop window's look: a tall panel with the three tab buttons, the doll
// rows of the first tab (picture, name, income, level and a price button
// that turns grey when the wallet does not reach), the empty states of the
// in-app and goods tabs, the gift button and the close button. The doll
// for an ad, row and card, shows the ad icon while a video is ready and the
// timer while one loads or the shop waits. It is a child of the window and
// redraws when the window or the doll shop changes.
class ShopPopupView : public WindowView {
public:
    explicit ShopPopupView(std::string name = "ShopPopupView") : WindowView(std::move(name)) {}

    // Builds the view under the window and wires its buttons to it.
    static ShopPopupView& Build(ShopPopup& shop, UnitShop& units, const engine::art::SpriteLibrary& art,
                                const LocalizationDatabase* localization);

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the game's sounds (without them the tabs and buttons click
    // silently) and the texts, which the scene binds after its views are
    // built.
    void Construct(GameSounds* sounds, LocalizationDatabase* localization) {
        SetClickSounds(sounds);
        if (localization != nullptr) localization_ = localization;
        dirty_ = true;
    }
    // The goods tab's area, under which a goods panel builds its look.
    engine::Object* GoodsContent() const { return goodsContent_.Get(); }
    // The in-app tab's area, under which an in-app panel builds its look.
    engine::Object* InAppContent() const { return inAppContent_.Get(); }

    // The handles of one doll row.
    struct Row {
        engine::Handle<engine::ui::Image> frame;
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> name;
        engine::Handle<engine::ui::Text> income;
        engine::Handle<engine::ui::Text> level;
        engine::Handle<engine::ui::Button> buy;
        engine::Handle<engine::ui::Image> coin;
        engine::Handle<engine::ui::Text> price;
    };

protected:
    void Update(const engine::FrameTime& time) override;

private:
    const LocalizationDatabase* localization_ = nullptr;
    struct Tab {
        engine::Handle<engine::ui::Button> button;
    };

    void Redraw();
    // The ad face of a row's button: its colour, icon and text.
    void DrawAdButton(Row& row) const;

    ShopPopup* shop_ = nullptr;
    UnitShop* units_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    std::vector<Row> rows_;
    // The card of the doll for an ad, over the last row's place.
    Row adCard_;
    std::vector<Tab> tabs_;
    engine::Handle<engine::Object> dollsContent_;
    engine::Handle<engine::Object> inAppContent_;
    engine::Handle<engine::Object> goodsContent_;
    engine::Handle<engine::Object> goodsEmpty_;
    engine::Handle<engine::Object> inAppEmpty_;
    engine::Handle<engine::ui::Button> gift_;
    bool dirty_ = true;
};

}  // namespace game

#pragma once

#include "engine/core/Handle.h"
#include "shell/windows/view/WindowView.h"

namespace engine::art {
class SpriteLibrary;
}
namespace engine::ui {
class Text;
}

namespace game {

class GameSounds;
class MaxGodsOfferPresenter;

// The look of a max gods window: the goddesses' promise, the discount, the
// crossed-out higher price over the price, the buy button ("Buy") and the
// close button ("Close", a skip). Both variants share it; the crystal one
// shows crystal prices, the money one the store's.
class MaxGodsOfferView : public WindowView {
public:
    explicit MaxGodsOfferView(std::string name = "MaxGodsOfferView") : WindowView(std::move(name)) {}

    static MaxGodsOfferView& Build(engine::Object& window, MaxGodsOfferPresenter& presenter, bool crystalMode,
                                   const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameSounds* sounds);

private:
    void Redraw();

    MaxGodsOfferPresenter* presenter_ = nullptr;
    bool crystalMode_ = true;
    engine::Handle<engine::ui::Text> price_;
    engine::Handle<engine::ui::Text> bigPrice_;
    engine::Handle<engine::ui::Text> discount_;
};

}  // namespace game

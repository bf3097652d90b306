#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Scene;
}
namespace engine::art {
class SpriteLibrary;
}

namespace game {

class BoosterOfferQuene;
class ResourceDatabase;

// The queue's look on the main screen: a row of items under the altar strip
// at the left, each the booster's picture with a bar of its remaining time
// and the time as text. Redraws every frame while an item is shown.
class BoosterOfferQueneView : public engine::ui::Canvas {
public:
    static constexpr std::size_t kMostItems = 6;

    explicit BoosterOfferQueneView(std::string name = "BoosterOfferQueneView") : engine::ui::Canvas(std::move(name)) {}

    static BoosterOfferQueneView& Build(engine::Scene& scene, BoosterOfferQuene& queue,
                                        const engine::art::SpriteLibrary* art, const ResourceDatabase* resources);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Item {
        engine::Handle<engine::ui::Button> button;
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Image> fill;
        engine::Handle<engine::ui::Text> time;
        std::string offerId;
    };

    engine::Handle<BoosterOfferQuene> queue_;
    const engine::art::SpriteLibrary* art_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    std::array<Item, kMostItems> items_;
    std::vector<engine::Connection> connections_;
};

}  // namespace game

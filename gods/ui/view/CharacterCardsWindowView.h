#pragma once

#include "data/tables/enums/ECardFrameType.h"
#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "shell/windows/view/WindowView.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class CharacterCardsWindow;

// The card book's look: a long scrolling page with every god's card and
// her dotted level path with its markers, the cursor with the level, the
// rising notices of reached markers, the back and photo album buttons.
class CharacterCardsWindowView : public WindowView {
public:
    explicit CharacterCardsWindowView(std::string name = "CharacterCardsWindowView")
        : WindowView(std::move(name)) {}

    static CharacterCardsWindowView& Build(CharacterCardsWindow& window, const engine::art::SpriteLibrary* art);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Card {
        engine::Handle<engine::ui::Button> button;
        engine::Handle<engine::ui::Image> frame;
        engine::Handle<engine::ui::Image> portrait;
        engine::Handle<engine::ui::Text> name;
        engine::Handle<engine::ui::Text> level;
        engine::Handle<engine::ui::Image> badge;
        engine::Handle<engine::ui::Text> points;
        engine::Handle<engine::ui::Image> indicator;
        engine::Handle<engine::ui::Image> lock;
        std::vector<engine::Handle<engine::ui::Image>> dots;
        std::vector<float> dotFractions;
        std::vector<engine::Handle<engine::ui::Image>> markers;
        // The received photo over each marker (empty for milestones).
        std::vector<engine::Handle<engine::ui::Image>> markerPhotos;
        // The photo markers' buttons, to the album.
        std::vector<engine::Handle<engine::ui::Button>> polaroids;
        // The frame and the god whose sprites the card shows, so that they are looked up only on a change.
        std::optional<ECardFrameType> shownFrame;
        std::optional<std::string> shownGod;
    };

    void Rebuild();
    void Refresh();

    CharacterCardsWindow* window_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::ScrollView> scroll_;
    engine::Handle<engine::ui::RectTransform> content_;
    engine::Handle<engine::ui::Image> cursor_;
    engine::Handle<engine::ui::Text> cursorLabel_;
    engine::Handle<engine::ui::Text> notice_;
    engine::Handle<engine::ui::Image> noticePlate_;
    engine::Handle<engine::ui::Button> back_;
    engine::Handle<engine::ui::Button> album_;
    std::vector<engine::Handle<engine::ui::Text>> notices_;
    std::vector<Card> cards_;
    std::vector<engine::Connection> cardConnections_;
    bool built_ = false;
    float lastScroll_ = -1.0f;
};

}  // namespace game

#pragma once

#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "foundation/sound/GameSounds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/windows/view/WindowView.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class PhotoAlbumWindow;
class PolaroidMinigameWindow;
class PolaroidPopup;

// The photo album's look: a header with the back button, then one row per
// goddess (her card with the button to her altar, and her photo cards).
class PhotoAlbumView final : public WindowView {
public:
    PhotoAlbumView() : WindowView("PhotoAlbumView") {}
    POPPET_INJECTABLE()
    // The sounds its buttons click with.
    void Construct(GameSounds* sounds) { SetClickSounds(sounds); }
    static PhotoAlbumView& Build(PhotoAlbumWindow& window, const engine::art::SpriteLibrary* art, GameSounds* sounds);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Section {
        engine::Handle<engine::ui::Image> portrait;
        engine::Handle<engine::ui::Text> name;
        engine::Handle<engine::ui::Text> level;
        engine::Handle<engine::ui::Button> toAltar;
        std::vector<engine::Handle<engine::ui::Button>> cards;
        std::vector<engine::Handle<engine::ui::Image>> photos;
        std::vector<engine::Handle<engine::ui::Text>> questions;
        std::vector<engine::Handle<engine::ui::Text>> levels;
    };
    void Refresh();
    void BuildSections();

    PhotoAlbumWindow* window_ = nullptr;
    engine::Handle<engine::ui::RectTransform> content_;
    const engine::art::SpriteLibrary* art_ = nullptr;
    std::vector<Section> sections_;
    bool dirty_ = true;
};

// The polaroid popup's look: the photo large with its description.
class PolaroidPopupView final : public WindowView {
public:
    PolaroidPopupView() : WindowView("PolaroidPopupView") {}
    POPPET_INJECTABLE()
    // The sounds its buttons click with.
    void Construct(GameSounds* sounds) { SetClickSounds(sounds); }
    static PolaroidPopupView& Build(PolaroidPopup& popup, const engine::art::SpriteLibrary* art, GameSounds* sounds);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    PolaroidPopup* popup_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::Image> photo_;
    engine::Handle<engine::ui::Text> description_;
    bool dirty_ = true;
};

// The minigame's look: the camera button, the progress bar with the count,
// the seconds, the back button, the result screen and the time shop.
class PolaroidMinigameView final : public WindowView {
public:
    PolaroidMinigameView() : WindowView("PolaroidMinigameView") {}
    POPPET_INJECTABLE()
    // The sounds its buttons click with.
    void Construct(GameSounds* sounds) { SetClickSounds(sounds); }
    static PolaroidMinigameView& Build(PolaroidMinigameWindow& window, const engine::art::SpriteLibrary* art,
                                       GameSounds* sounds, std::function<std::string()> photoPrice);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    PolaroidMinigameWindow* window_ = nullptr;
    std::function<std::string()> photoPrice_;
    engine::Handle<engine::ui::Image> fill_;
    engine::Handle<engine::ui::Text> progress_;
    engine::Handle<engine::ui::Text> time_;
    engine::Handle<engine::ui::Button> back_;
    engine::Handle<engine::ui::Button> tap_;
    engine::Handle<engine::ui::Image> result_;
    engine::Handle<engine::ui::Image> shop_;
    engine::Handle<engine::ui::Text> shopSeconds_;
    engine::Handle<engine::ui::Text> shopTimeCaption_;
    engine::Handle<engine::ui::Image> shopTimeIcon_;
    engine::Handle<engine::ui::Text> wallet_;
    engine::Handle<engine::ui::Button> shopPhoto_;
    engine::Handle<engine::ui::Text> shopPrice_;
    engine::Handle<engine::ui::Text> notice_;
    const engine::art::SpriteLibrary* art_ = nullptr;
    std::string shownCaption_;
};

}  // namespace game

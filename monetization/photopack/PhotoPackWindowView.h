#pragma once

#include "engine/core/Handle.h"
#include "shell/windows/view/WindowView.h"

#include <array>

namespace engine::art {
class SpriteLibrary;
}
namespace engine::ui {
class Image;
class Text;
}

namespace game {

class GameSounds;
class PhotoPackWindow;

// The photo pack window's look, over the whole screen: the goddess in rays,
// a fan of three polaroids, the description with the count, the buy button
// with the store's price ("Buy") and the exit button ("Close", a skip).
class PhotoPackWindowView : public WindowView {
public:
    explicit PhotoPackWindowView(std::string name = "PhotoPackWindowView") : WindowView(std::move(name)) {}

    static PhotoPackWindowView& Build(PhotoPackWindow& window, const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameSounds* sounds);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void RedrawPictures();

    PhotoPackWindow* window_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::Image> goddess_;
    std::array<engine::Handle<engine::ui::Image>, 3> photos_;
    engine::Handle<engine::ui::Text> description_;
    engine::Handle<engine::ui::Text> price_;
};

}  // namespace game

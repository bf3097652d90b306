#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::art {
class SpriteLibrary;
}
namespace engine {
class Scene;
}

namespace game {

class DialogManager;
class GameSounds;
class LocalizationDatabase;
class MessageService;

// The dialogue box on a canvas of its own: a panel with the speaker's
// portrait and name and the typed line, at the top or the bottom of the
// screen as the message service puts it. A tap on the panel goes to the
// box (hurry, go on); the rest of the screen stays free for the player.
class DialogBoxView final : public engine::Object {
public:
    DialogBoxView() : engine::Object("DialogBoxView") {}

    static DialogBoxView& Build(engine::Scene& scene, DialogManager& dialog, MessageService& messages,
                                const LocalizationDatabase* localization, const engine::art::SpriteLibrary* art);

protected:
    void LateUpdate(const engine::FrameTime& time) override;

private:
    DialogManager* dialog_ = nullptr;
    MessageService* messages_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::Image> panel_;
    engine::Handle<engine::ui::Image> portrait_;
    engine::Handle<engine::ui::Text> name_;
    engine::Handle<engine::ui::Text> text_;
    engine::Connection click_;
    unsigned version_ = ~0u;
    int position_ = -1;
    std::string language_;
};

}  // namespace game

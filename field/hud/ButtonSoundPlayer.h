#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "foundation/sound/GameSounds.h"

namespace game {

// Plays the click sound of a button each time it is clicked.
class ButtonSoundPlayer : public engine::Object {
public:
    explicit ButtonSoundPlayer(std::string name = "ButtonSound");

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the game's sounds; without them it plays nothing.
    void Construct(GameSounds* sounds);

    // Plays the sound on every click of the button.
    void Bind(engine::ui::Button& button);
    // Plays the sound once.
    void PlaySound();

protected:
    void OnDestroy() override { click_.Disconnect(); }

private:
    GameSounds* sounds_ = nullptr;
    engine::Connection click_;
};

}  // namespace game

/*
 * Turns a button's clicks into calls that play the click sound.
 */
#include "field/hud/ButtonSoundPlayer.h"

#include "engine/di/Container.h"
#include "field/core/FieldSounds.h"

namespace game {

ButtonSoundPlayer::ButtonSoundPlayer(std::string name) : Object(std::move(name)) {}

void ButtonSoundPlayer::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void ButtonSoundPlayer::Construct(GameSounds* sounds) { sounds_ = sounds; }

void ButtonSoundPlayer::Bind(engine::ui::Button& button) {
    // One player holds one connection, so each button gets its own player, as the bottom bar's
    // three do.
    click_ = button.OnClick().Subscribe([this] { PlaySound(); });
}

void ButtonSoundPlayer::PlaySound() { FieldSounds::Play(sounds_, GameSounds::Click, this); }

}  // namespace game

/*
 * Joins a fixed prefix to a colour or number, as in "Digit-7".
 */
#include "shell/art/ArtIds.h"

namespace game::art {

std::string ButtonSpriteId(std::string_view colour) { return "Button-" + std::string(colour); }

std::string DigitSpriteId(int digit) { return "Digit-" + std::to_string(digit); }

}  // namespace game::art

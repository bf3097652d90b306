#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {
class BuyMetaSkillPopup;
class ResourceDatabase;
class CharacterCardLockedPopup;
class CharacterCardsWindow;
class InfluenceLostPopup;
class MetaGameWindow;
class NewGodnessPopup;
class YouWillLoseSomeOfYourDollsMessagePopup;
}  // namespace game

namespace app {

// The gods' windows in the game scene.
struct GodsUiObjects {
    game::MetaGameWindow* window = nullptr;
    game::CharacterCardsWindow* book = nullptr;
    game::BuyMetaSkillPopup* buySkill = nullptr;
    game::YouWillLoseSomeOfYourDollsMessagePopup* loseDolls = nullptr;
    game::NewGodnessPopup* newGodness = nullptr;
    game::InfluenceLostPopup* influenceLost = nullptr;
    game::CharacterCardLockedPopup* cardLocked = nullptr;
};

// Paints the gods' pictures into the art (before the registries' sprites
// are attached), creates the god window, the card book and the god popups
// with their looks, and binds the book as the bottom bar's god book.
GodsUiObjects WireGodsUi(engine::Engine& engine, engine::Scene& scene, const game::ResourceDatabase& resources);

}  // namespace app

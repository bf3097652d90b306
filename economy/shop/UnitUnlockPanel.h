#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/merge/UnitDatabase.h"
#include "engine/render/Sprite.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "data/localization/LocalizationDatabase.h"
#include "data/resources/ResourceDatabase.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

namespace game {


// Announces a doll kind the player has just reached for the first time: its
// picture and localized name, with a sound. The field's root queues it
// through the popup queue, once per first-time level.
class UnitUnlockPanel : public Window<UnitUnlockPanel> {
public:
    static constexpr std::string_view ClassName = "UnitUnlockPanel";

    // Takes the window manager (which it registers with), the texts, the
    // doll pictures (optional) and the sounds (optional).
    void Construct(WindowManager& windowManager, LocalizationDatabase& localizationDatabase,
                   ResourceDatabase* resourceDatabase, GameSounds* sounds);

    // Takes the doll to show; the chain is not read.
    void Init(const UnitVo& unitToUnlock, const std::vector<const UnitVo*>& units);
    // The doll's name: the text of its id and "Name".
    void SetUnitName(const std::string& unitId);
    // Plays the sound and shows the panel at once.
    void Show();
    // The panel's button: Closed, then the panel closes.
    void OnClick();

    const std::optional<UnitVo>& LastUnlockedUnit() const { return lastUnlockedUnit_; }
    const std::string& UnitName() const { return unitName_; }
    const engine::render::SpriteRef& UnitAvatar() const { return unitAvatar_; }
    // How often the panel was shown (each time with its sound).
    int ShownCount() const { return shownCount_; }

    engine::Event<> Closed;
    // The doll changed: the view redraws.
    engine::Event<> Changed;

private:
    WindowManager* windowManager_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    ResourceDatabase* resources_ = nullptr;
    GameSounds* sounds_ = nullptr;
    std::optional<UnitVo> lastUnlockedUnit_;
    std::string unitName_;
    engine::render::SpriteRef unitAvatar_;
    int shownCount_ = 0;
    engine::Connection languageChanged_;
};

}  // namespace game

#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "data/localization/LocalizationDatabase.h"
#include "data/resources/ResourceDatabase.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

namespace game {


// Shows a doll the player received: its picture, name and level.
class ReceiveUnitPopup : public Window<ReceiveUnitPopup> {
public:
    static constexpr std::string_view ClassName = "ReceiveUnitPopup";

    // Takes the window manager (which it registers with), the texts and the
    // doll pictures (optional).
    void Construct(WindowManager& windowManager, LocalizationDatabase& localizationDatabase,
                   ResourceDatabase* resourceDatabase);

    // Takes the doll's id and its world level (counted from 0).
    void Init(const std::string& unitId, int level);
    // An empty id keeps the previous name.
    void UpdateUnitName(const std::string& unitId);
    // An empty id keeps the previous picture.
    void SetUnitIcon(const std::string& unitId);
    // The level as the player counts it (level + 1).
    void SetUnitLevel(int level);
    // Queues the popup unless it is open.
    void EnqueueShow();
    // Shows it at once.
    void Show();
    // The close button: Closed, then the popup closes.
    void CloseWindow();
    // The other button: closes every window, this one included.
    void CloseAllWindows();

    const std::string& NameText() const { return nameText_; }
    const std::string& LevelText() const { return levelText_; }
    const engine::render::SpriteRef& UnitIcon() const { return unitIcon_; }

    engine::Event<> Closed;

private:
    WindowManager* windowManager_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    ResourceDatabase* resources_ = nullptr;
    std::string unitId_;
    std::string nameText_;
    std::string levelText_;
    engine::render::SpriteRef unitIcon_;
    engine::Connection languageChanged_;
};

}  // namespace game

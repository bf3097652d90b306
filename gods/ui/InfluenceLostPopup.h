#pragma once

#include "field/services/IInfluenceLostPopup.h"
#include "gods/MetaGameService.h"
#include "gods/ui/MetaGameWindow.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {


// Which god's influence was lost.
struct InfluenceLostPopupData {
    std::string characterId;
};

// Shown for a grid cell whose god lost her influence: that god's broken
// cell, and a button to her window. The field's press on a broken cell
// reaches it as the field's influence-lost popup.
class InfluenceLostPopup : public Window<InfluenceLostPopup>, public IInfluenceLostPopup {
public:
    static constexpr std::string_view ClassName = "InfluenceLostPopup";

    // Takes the window manager (which it registers with), the gods and the god window (optional).
    void Construct(WindowManager& windowManager, MetaGameService& metaGameService, MetaGameWindow* metaGameWindow);

    void Init(std::optional<InfluenceLostPopupData> data);
    // Shows the popup unless it is open or waiting.
    void Show();
    // Shows the popup for the god that owned a pressed broken cell.
    void Show(const std::string& characterId) override;
    // Goes to the god's window; without data or for an unknown god nothing happens.
    void OnRestoreButton();
    void OnCloseButton() { Close(false); }

    const std::optional<InfluenceLostPopupData>& Data() const { return data_; }
    // The id of the god whose broken cell the icon shows, empty without data.
    const std::string& IconCharacterId() const { return iconCharacterId_; }

private:
    WindowManager* windowManager_ = nullptr;
    MetaGameService* gods_ = nullptr;
    MetaGameWindow* metaGameWindow_ = nullptr;
    std::optional<InfluenceLostPopupData> data_;
    std::string iconCharacterId_;
};

}  // namespace game

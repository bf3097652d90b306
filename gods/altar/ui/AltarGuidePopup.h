#pragma once

#include "engine/signal/Event.h"
#include "gods/altar/IAltarGuide.h"
#include "shell/windows/Window.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameSounds;
class ResourceDatabase;
class WindowManager;

// The altar's guide: one page per guide group (what to bring, how the ritual
// runs and may be hurried, what the rituals pay), turned with the next
// button and closed after the last. It opens over the altar window, which
// stays open beneath it.
class AltarGuidePopup : public Window<AltarGuidePopup>, public IAltarGuide {
public:
    static constexpr std::string_view ClassName = "AltarGuidePopup";

    void Construct(WindowManager& windowManager, const ResourceDatabase* resources, GameSounds* sounds);

    // Shows the groups the registry holds, in order; an unknown group is
    // logged and left out, and with none left the guide stays closed.
    void ShowGuide(const std::vector<std::string>& groups) override;
    // The next page, or the close after the last.
    void NextClick();
    void CloseClick();

    const std::vector<std::string>& Pages() const { return pages_; }
    int Page() const { return page_; }
    // The text key of the page on show: the group's name and "Guide".
    std::string PageTextKey() const;

    engine::Event<> Changed;

private:
    WindowManager* windows_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    GameSounds* sounds_ = nullptr;
    std::vector<std::string> pages_;
    int page_ = 0;
};

}  // namespace game

#pragma once

#include "engine/signal/Event.h"
#include "gods/altar/IAltarGuide.h"
#include "loot/strip/IArtifactGuide.h"
#include "shell/windows/Window.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameSounds;
class ResourceDatabase;
class WindowManager;

// The guide: a column of illustrated pages (one per guide group) that fade
// in one after another, then the close icon. The next button (or the close
// icon, or the back key) dismisses it once the pages are in; the dismissal
// raises OnComplete, on which a tutorial waits.
class GuidePopup : public Window<GuidePopup>, public IAltarGuide, public IArtifactGuide {
public:
    static constexpr std::string_view ClassName = "GuidePopup";
    static constexpr int kSlots = 3;
    static constexpr double kAnimationTime = 0.5;

    void Construct(WindowManager& windowManager, const ResourceDatabase* resources, GameSounds* sounds);

    // Closes every other window and opens the guide; nothing when it is open.
    void Show();
    // Fills the pages from the groups the registry holds, in order, and starts
    // their fade-in. An unknown group is logged and left out; with none left
    // the guide shows no page, and its dismissal still completes.
    void UpdateView(const std::vector<std::string>& groupsData);
    // The altar's and the artifact strip's info buttons: opens the guide over
    // what is on screen (the window beneath stays open) with these pages;
    // nothing opens when the registry holds none of them.
    void ShowGuide(const std::vector<std::string>& groups) override;
    // The next button and the close icon: ignored while the pages fade in.
    void NextClick();

    const std::vector<std::string>& Pages() const { return pages_; }
    // The text key of a page: the group's name and "Guide".
    static std::string PageTextKey(const std::string& group) { return group + "Guide"; }
    // The title key of the guide on show (the altar's or the artifacts').
    std::string TitleKey() const;
    // A page's alpha (0 before its fade) and the close icon's.
    float PageAlpha(int index) const;
    float CloseIconAlpha() const;
    bool IsAnimation() const { return isAnimation_; }

    // Raised when the player dismisses the guide.
    engine::Event<> OnComplete;
    // Something the view shows changed.
    engine::Event<> Changed;

protected:
    void Update(const engine::FrameTime& time) override;

private:
    std::vector<std::string> KnownPages(const std::vector<std::string>& groups) const;
    void SetPages(std::vector<std::string> pages);

    WindowManager* windows_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    GameSounds* sounds_ = nullptr;
    std::vector<std::string> pages_;
    // Seconds since the fade-in began; negative when none runs.
    double elapsed_ = -1.0;
    bool isAnimation_ = false;
};

}  // namespace game

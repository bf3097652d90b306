#include "tutorial/guide/GuidePopup.h"

#include "data/resources/ResourceDatabase.h"
#include "economy/shop/ShopWindowSupport.h"
#include "engine/time/FrameTime.h"
#include "engine/log/Log.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/WindowManager.h"

#include <algorithm>

namespace game {

void GuidePopup::Construct(WindowManager& windowManager, const ResourceDatabase* resources, GameSounds* sounds) {
    windows_ = &windowManager;
    resources_ = resources;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

void GuidePopup::Show() {
    if (windows_ == nullptr || ShopWindowSupport::IsOpen(*this)) return;
    windows_->CloseAll();
    ShopWindowSupport::ShowNow(windows_, ClassName);
    ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, this);
}

std::vector<std::string> GuidePopup::KnownPages(const std::vector<std::string>& groups) const {
    std::vector<std::string> pages;
    for (const std::string& group : groups) {
        // The registry logs a group it does not hold.
        if (resources_ != nullptr && resources_->GetGuideGroup(group) == nullptr) continue;
        pages.push_back(group);
    }
    return pages;
}

void GuidePopup::UpdateView(const std::vector<std::string>& groupsData) { SetPages(KnownPages(groupsData)); }

void GuidePopup::SetPages(std::vector<std::string> pages) {
    if (static_cast<int>(pages.size()) > kSlots) {
        engine::log::Error("groups.Count != groupsData.Count");
        return;
    }
    pages_ = std::move(pages);
    elapsed_ = 0.0;
    isAnimation_ = true;
    Changed.Invoke();
}

void GuidePopup::ShowGuide(const std::vector<std::string>& groups) {
    std::vector<std::string> pages = KnownPages(groups);
    // An info button with no page the registry holds opens nothing.
    if (windows_ == nullptr || pages.empty()) return;
    if (!ShopWindowSupport::IsOpen(*this)) {
        ShopWindowSupport::ShowNow(windows_, ClassName);
        ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, this);
    }
    SetPages(std::move(pages));
}

void GuidePopup::NextClick() {
    if (isAnimation_ || !ShopWindowSupport::IsOpen(*this)) return;
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    OnComplete.Invoke();
    Close(false);
}

std::string GuidePopup::TitleKey() const {
    const bool artifacts = !pages_.empty() && pages_.front().rfind("Artifact", 0) == 0;
    return artifacts ? "ArtifactGuideTitle" : "RitualAltarGuideTitle";
}

float GuidePopup::PageAlpha(int index) const {
    if (elapsed_ < 0.0) return 1.0f;
    const double start = index * kAnimationTime;
    return static_cast<float>(std::clamp((elapsed_ - start) / kAnimationTime, 0.0, 1.0));
}

float GuidePopup::CloseIconAlpha() const {
    if (elapsed_ < 0.0) return 1.0f;
    const double start = static_cast<double>(pages_.size()) * kAnimationTime;
    return static_cast<float>(std::clamp((elapsed_ - start) / kAnimationTime, 0.0, 1.0));
}

void GuidePopup::Update(const engine::FrameTime& time) {
    if (elapsed_ < 0.0) return;
    elapsed_ += time.deltaTime;
    // The dismissal is taken once the last page's pause is over, while the
    // close icon still fades in.
    if (isAnimation_ && elapsed_ >= static_cast<double>(pages_.size()) * kAnimationTime) isAnimation_ = false;
    if (elapsed_ >= (static_cast<double>(pages_.size()) + 1.0) * kAnimationTime) elapsed_ = -1.0;
    Changed.Invoke();
}

}  // namespace game

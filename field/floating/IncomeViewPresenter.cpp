/*
 * Runs one reusable floating text. Build creates the label and icon once; Init then resets what an
 * earlier use left behind and starts the clock. Update works out place and alpha from the elapsed
 * time, and Finish hands the text back through its event. Without Build, Init finds empty handles
 * and sets no label, icon or drift.
 */
#include "field/floating/IncomeViewPresenter.h"

#include <algorithm>

#include "engine/tween/Ease.h"

namespace game {
namespace {

// The longest amount a floating text is expected to show, with its markup.
constexpr std::size_t kTextRoom = 64;

}  // namespace

IncomeViewPresenter::IncomeViewPresenter(std::string name) : CanvasGroup(std::move(name)) {
    SetBlocksRaycasts(false);
    SetInteractable(false);
}

void IncomeViewPresenter::Build(engine::IRandom& random) {
    random_ = &random;
    SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    SetPivot({0.5f, 0.5f});
    SetSizeDelta({420.0f, 96.0f});

    auto& icon = AddChild<engine::ui::Image>("Icon");
    icon.Place({0.0f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f}, {0.0f, 0.5f});
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    icon.SetActive(false);
    icon_ = icon.GetHandle<engine::ui::Image>();

    auto& text = AddChild<engine::ui::Text>("Text");
    text.Stretch(92.0f, 0.0f, 0.0f, 0.0f);
    text.SetFontSize(60.0f);
    text.SetBold(true);
    text.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    text.SetOutline({0.22f, 0.08f, 0.3f, 1.0f}, 4.0f);
    text.SetAlignment(engine::ui::HorizontalAlignment::Left, engine::ui::VerticalAlignment::Middle);
    text.SetWordWrap(false);
    text.SetRaycastTarget(false);
    // Taken before any request can replace it, so Init can restore it when a request brings no
    // material.
    baseMaterial_ = text.GetMaterial();
    text.SetText(kInitialText);
    infoText_ = text.GetHandle<engine::ui::Text>();
    // Each rise shows a new amount: its room is taken here, once.
    text.ReserveText(kTextRoom);
}

// With the default range, a request at x 540 starts between 460 and 620. The drawn point becomes
// the fixed base of the whole rise.
void IncomeViewPresenter::Init(const IncomeViewPresenterParams& params) {
    engine::Vec2 position = params.position.value_or(GetAnchoredPosition());
    if (random_ != nullptr) position.x = random_->Range(position.x - range, position.x + range);
    start_ = position;
    SetAnchoredPosition(position);

    const auto found = std::find_if(sprites.begin(), sprites.end(),
                                    [&params](const IncomeViewSprite& sprite) { return sprite.type == params.type; });
    if (engine::ui::Image* icon = icon_.Get()) {
        const bool hasIcon = found != sprites.end() && found->sprite != nullptr;
        if (hasIcon) icon->SetSprite(found->sprite);
        // Switched off when the kind has no sprite, or a reused text would show its previous icon.
        icon->SetActive(hasIcon);
    }
    if (engine::ui::Text* text = infoText_.Get()) {
        text->SetText(params.text);
        text->SetMaterial(params.fontMaterial != nullptr ? params.fontMaterial : baseMaterial_);
    }
    elapsed_ = 0.0f;
    playing_ = true;
    SetAlpha(1.0f);
}

void IncomeViewPresenter::Update(const engine::FrameTime& time) {
    if (!playing_) return;
    elapsed_ += static_cast<float>(time.deltaTime);
    // A life time of zero or less ends the text on its first update instead of dividing by it.
    // With the defaults, 0.5 seconds gives t 0.5 and eased 0.75: 225 pixels up, alpha 0.25.
    const float t = lifeTime > 0.0f ? std::min(elapsed_ / lifeTime, 1.0f) : 1.0f;
    const float eased = engine::Evaluate(engine::Ease::OutQuad, t);
    // Canvas y grows downwards: rising is going to smaller y.
    SetAnchoredPosition({start_.x, start_.y - distance * eased});
    SetAlpha(1.0f - eased);
    if (t >= 1.0f) Finish();
}

// The event comes last, since its handler may put the text back into use, and switching off
// afterwards would hide it again.
void IncomeViewPresenter::Finish() {
    playing_ = false;
    SetActive(false);
    OnIncomeAnimationComplete.Invoke(*this);
}

}  // namespace game

#include "field/hud/SpawnButtonView.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// A shown value that rises at once and falls to its target over `duration`
// seconds for the whole range.
float Approach(float shown, float target, float seconds, float duration) {
    if (target >= shown || duration <= 0.0f) return target;
    return std::max(target, shown - seconds / duration);
}
}  // namespace

SpawnButtonView::SpawnButtonView(std::string name) : Object(std::move(name)) {}

void SpawnButtonView::Bind(SpawnButton& model, engine::ui::Button& ringButton, engine::ui::Button* spiritButton,
                           engine::IRandom* random) {
    model_ = model.GetHandle<SpawnButton>();
    random_ = random;
    connections_.DisconnectAll();
    const engine::Handle<SpawnButton> handle = model_;
    connections_ += ringButton.OnClick().Subscribe([handle] {
        if (SpawnButton* button = handle.Get()) button->Tap(false);
    });
    if (spiritButton != nullptr) {
        connections_ += spiritButton->OnClick().Subscribe([handle] {
            if (SpawnButton* button = handle.Get()) button->TapEvilSpirit();
        });
    }
    connections_ += model.TapEffect.Subscribe([this] { PlayTapEffect(); });
}

void SpawnButtonView::PlayTapEffect() {
    engine::ui::ParticleBurst* fx = clickFx.Get();
    if (fx == nullptr) return;
    const engine::Vec2 size = fx->Parent() != nullptr ? engine::Vec2{180.0f, 180.0f} : engine::Vec2{};
    const float x = random_ != nullptr ? random_->Range(-1.0f, 1.0f) : 0.0f;
    const float y = random_ != nullptr ? random_->Range(-1.0f, 1.0f) : 0.0f;
    fx->SetAnchoredPosition({x * size.x * 0.5f, size.y * y * 0.5f});
    fx->Play();
}

void SpawnButtonView::Sync(float seconds) {
    SpawnButton* model = model_.Get();
    if (model == nullptr) return;
    // The ring jumps forward and slides back when a new countdown starts.
    const float target = model->FillAmount();
    shownFill_ = Approach(shownFill_, target, seconds * 0.5f, barAnimationTime);
    if (engine::ui::Image* image = ring.Get()) image->SetFillAmount((shownFill_ - 0.5f) * 2.0f);
    if (engine::Object* object = counter.Get()) {
        if (object->ActiveSelf() != model->IsCounterShown()) object->SetActive(model->IsCounterShown());
    }
    if (engine::ui::Text* text = counterText.Get()) {
        if (text->GetText() != model->CounterText()) text->SetText(model->CounterText());
    }
    if (engine::Object* object = roomFullText.Get()) {
        if (object->ActiveSelf() != model->IsRoomFullTextShown()) object->SetActive(model->IsRoomFullTextShown());
    }
    if (engine::Object* object = energyStatus.Get()) {
        if (object->ActiveSelf() != model->IsEnergyStatusShown()) object->SetActive(model->IsEnergyStatusShown());
    }
    const bool blocked = model->IsBlockedByEvilSpirit();
    if (engine::Object* object = spiritParent.Get()) {
        if (object->ActiveSelf() != blocked) object->SetActive(blocked);
    }
    if (blocked) {
        pulse_ += seconds;
        if (engine::ui::Image* icon = spiritIcon.Get()) {
            // The spirit breathes: its height goes to 0.98 and back every four seconds.
            const float phase = std::fmod(pulse_, 4.0f) / 2.0f;
            const float height = 1.0f - 0.02f * (phase <= 1.0f ? phase : 2.0f - phase);
            icon->SetLocalScale({model->IsEvilSpiritBoss() ? 1.15f : 1.0f, height});
        }
        shownHealth_ = Approach(shownHealth_, model->SpiritHealth(), seconds, barAnimationTime);
        if (engine::ui::Image* bar = spiritBar.Get()) bar->SetFillAmount(shownHealth_);
        if (engine::ui::Text* text = spiritHealthInfo.Get()) {
            if (text->GetText() != model->SpiritHealthText()) text->SetText(model->SpiritHealthText());
        }
        if (engine::ui::Image* icon = spiritIcon.Get()) {
            const engine::render::RectF rect = icon->Rect();
            model->spiritIconPosition = {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
        }
    }
    if (model->ViewMaterial() != shownMaterial_) {
        shownMaterial_ = model->ViewMaterial();
        for (const auto& handle : viewImages) {
            if (engine::ui::Image* image = handle.Get()) image->SetMaterial(shownMaterial_);
        }
    }
}

}  // namespace game

/*
 * Copies a spawn button's state into pictures once a frame and passes clicks the other way. Bind
 * wires both directions; from then on Sync, run from LateUpdate, polls the model and eases the
 * ring and health bar toward it, while the model's signals only start short effects. The flinch
 * and the dissolve are timers that Sync advances. One value flows back to the model: the centre of
 * the spirit icon's rectangle. Each picture is optional and is checked before use.
 */
#include "field/hud/SpawnButtonView.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// A shown value that rises at once and falls to its target over `duration`
// seconds for the whole range.
float Approach(float shown, float target, float seconds, float duration) {
    // A duration of zero or less snaps to the target, which also avoids dividing by zero.
    // Otherwise, with duration 0.3, a step of 0.03 seconds lowers the value by 0.1, and the max
    // stops it from passing the target.
    if (target >= shown || duration <= 0.0f) return target;
    return std::max(target, shown - seconds / duration);
}
}  // namespace

SpawnButtonView::SpawnButtonView(std::string name) : Object(std::move(name)) {}

void SpawnButtonView::Bind(SpawnButton& model, engine::ui::Button& ringButton, engine::ui::Button* spiritButton,
                           engine::IRandom* random) {
    model_ = model.GetHandle<SpawnButton>();
    random_ = random;
    // Drops earlier subscriptions first, so binding again doesn't make one click tap twice.
    connections_.DisconnectAll();
    // The click handlers capture this handle by value, not the model's address, so a click after
    // the button is gone finds null and does nothing.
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
    connections_ += model.OnEvilSpiritTaped.Subscribe([this](engine::Vec2) { hit_ = hitTime; });
    connections_ += model.SpiritGone.Subscribe([this] { StartDissolve(); });
}

// Starts the farewell on a separate picture, because Sync hides the spirit's parent as soon as the
// button is no longer blocked. The last call, with zero seconds, draws the first step at once:
// full alpha and normal scale.
void SpawnButtonView::StartDissolve() {
    SpawnButton* model = model_.Get();
    engine::ui::Image* ghost = spiritDissolve.Get();
    if (model == nullptr || ghost == nullptr) return;
    const EvilSpiritLook& look = model->SpiritLook();
    if (look.sprite) ghost->SetSprite(look.sprite);
    if (const engine::ui::Image* icon = spiritIcon.Get()) ghost->SetColor(icon->GetColor());
    // Each spirit dissolves in a private copy of its type's look.
    dissolveMaterial_ = look.dissolve ? look.dissolve->Clone() : nullptr;
    if (dissolveMaterial_) dissolveMaterial_->SetFloat("_Level", 0.0f);
    ghost->SetMaterial(dissolveMaterial_);
    ghost->SetActive(true);
    dissolve_ = 0.0f;
    SyncDissolve(0.0f);
}

void SpawnButtonView::SyncDissolve(float seconds) {
    if (dissolve_ < 0.0f) return;
    engine::ui::Image* ghost = spiritDissolve.Get();
    if (ghost == nullptr) {
        dissolve_ = -1.0f;
        return;
    }
    dissolve_ += seconds;
    const float t = dissolveTime > 0.0f ? std::min(1.0f, dissolve_ / dissolveTime) : 1.0f;
    if (dissolveMaterial_) dissolveMaterial_->SetFloat("_Level", t);
    engine::Color color = ghost->GetColor();
    color.a = 1.0f - t * t;
    ghost->SetColor(color);
    ghost->SetLocalScale({1.0f + 0.25f * t, 1.0f + 0.35f * t});
    if (t >= 1.0f) {
        dissolve_ = -1.0f;
        ghost->SetActive(false);
    }
}

// Runs only while a spirit blocks the button, so the breathing and flinch timers stand still in
// between.
void SpawnButtonView::SyncSpirit(SpawnButton& model, float seconds) {
    pulse_ += seconds;
    hit_ = std::max(0.0f, hit_ - seconds);
    const EvilSpiritLook& look = model.SpiritLook();
    if (engine::ui::Image* icon = spiritIcon.Get()) {
        if (look.sprite && look.sprite != shownSpirit_) {
            shownSpirit_ = look.sprite;
            icon->SetSprite(look.sprite);
            icon->SetColor({1, 1, 1, 1});
        }
        // The spirit breathes: its height goes to 0.98 and back every four
        // seconds; a tap makes it flinch for a moment.
        const float phase = std::fmod(pulse_, 4.0f) / 2.0f;
        // The phase runs from 0 to 2 and is folded into a triangle: after 1 second it is 0.5 and
        // the height 0.99, after 2 seconds 0.98, after 3 seconds 0.99 again.
        const float height = 1.0f - 0.02f * (phase <= 1.0f ? phase : 2.0f - phase);
        // Falls from 0.12 to 0 as hit_ runs out; at half time it is 0.06, making the spirit 6%
        // wider and 6% lower.
        const float flinch = hitTime > 0.0f ? 0.12f * hit_ / hitTime : 0.0f;
        const float width = model.IsEvilSpiritBoss() ? 1.15f : 1.0f;
        icon->SetLocalScale({width * (1.0f + flinch), height * (1.0f - flinch)});
    }
    if (engine::ui::Image* fire = spiritFire.Get()) {
        const bool burning = model.IsEvilSpiritBoss();
        if (fire->ActiveSelf() != burning) fire->SetActive(burning);
        if (burning) {
            if (look.fire && fire->GetSprite() != look.fire) fire->SetSprite(look.fire);
            // The flames flicker.
            const float flicker = 1.0f + 0.05f * std::sin(pulse_ * 11.0f) + 0.03f * std::sin(pulse_ * 23.0f);
            fire->SetLocalScale({1.0f, flicker});
        }
    }
}

void SpawnButtonView::PlayTapEffect() {
    engine::ui::ParticleBurst* fx = clickFx.Get();
    if (fx == nullptr) return;
    // With a parent the burst lands up to 90 units from the centre on either axis; without a
    // parent or a random source it stays at the centre.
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
    // The shown fill uses only the range 0.5 to 1, so time is halved to let that half range take
    // the full barAnimationTime. The next line stretches it to 0 to 1: 0.75 shows as 0.5.
    shownFill_ = Approach(shownFill_, target, seconds * 0.5f, barAnimationTime);
    if (engine::ui::Image* image = ring.Get()) image->SetFillAmount((shownFill_ - 0.5f) * 2.0f);
    // The spirit covers the taps still needed.
    const bool counterShown = model->IsCounterShown() && !model->IsBlockedByEvilSpirit();
    if (engine::Object* object = counter.Get()) {
        if (object->ActiveSelf() != counterShown) object->SetActive(counterShown);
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
    // Called whether or not a spirit blocks the button, since the dissolve plays after the spirit
    // has left.
    SyncDissolve(seconds);
    if (engine::ui::Image* mark = emptyEnergyMark.Get()) {
        const bool shown = model->IsEmptyEnergyMarkShown();
        if (mark->ActiveSelf() != shown) mark->SetActive(shown);
        if (shown) {
            // A slow beat, so the empty bar draws the eye without shouting.
            emptyPulse_ += seconds;
            const float beat = 1.0f + 0.12f * std::sin(emptyPulse_ * 5.0f);
            mark->SetLocalScale({beat, beat});
        } else {
            // Restarting from zero makes the next beat begin at normal size.
            emptyPulse_ = 0.0f;
        }
    }
    if (blocked) {
        SyncSpirit(*model, seconds);
        // The shown health is kept while no spirit is present; a new one with higher health fills
        // the bar at once.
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
    // The material is handed out only when it changes, so a picture added to viewImages later
    // waits for the next change.
    if (model->ViewMaterial() != shownMaterial_) {
        shownMaterial_ = model->ViewMaterial();
        for (const auto& handle : viewImages) {
            if (engine::ui::Image* image = handle.Get()) image->SetMaterial(shownMaterial_);
        }
    }
}

}  // namespace game

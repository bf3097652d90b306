#include "field/view/UnitView.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/art/ArtIds.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteFillAmount.h"
#include "field/units/UnitAnimationController.h"
#include "field/units/UnitController.h"
#include "field/view/FieldEffect.h"

namespace game {

namespace {

constexpr int kBodyOrder = 10;
// While a doll is held or flies it draws over the other dolls.
constexpr int kLiftedOrder = 40;

std::string BoxArtId(EBoxType kind) {
    if (kind == EBoxType::None) kind = EBoxType::Common;
    return engine::art::BoxSpriteId(EnumUtils<EBoxType>::NameOf(kind));
}

// The overshooting ease of a doll popping into its cell.
float PopScale(float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    const float x = std::clamp(t, 0.0f, 1.0f) - 1.0f;
    return 1.0f + c3 * x * x * x + c1 * x * x;
}

}  // namespace

UnitView::UnitView(const engine::art::SpriteLibrary& art, float templateScale)
    : Object("UnitView"), art_(&art), templateScale_(templateScale > 0.0f ? templateScale : 0.8f) {}

engine::render::SpriteRenderer& UnitView::MakeRenderer(const char* name, int order) {
    auto& renderer = AddChild<engine::render::SpriteRenderer>(name);
    renderer.SetSortingOrder(order);
    renderer.SetSize({1.0f, 1.0f});
    return renderer;
}

void UnitView::Awake() {
    auto& shadow = MakeRenderer("DragShadow", kBodyOrder - 1);
    shadow.SetSprite(art_->Get(engine::art::kShadow));
    shadow.SetSize({0.9f, 0.34f});
    shadow.SetLocalPosition({0.05f, -0.42f, 0.0f});
    shadow.SetActive(false);
    shadow_ = shadow.GetHandle<engine::render::SpriteRenderer>();

    auto& ring = MakeRenderer("CountdownRing", kBodyOrder - 1);
    ring.SetSprite(art_->Get(engine::art::kGlow));
    ring.SetColor({1.0f, 0.85f, 0.25f, 0.7f});
    ring.SetSize({1.1f, 1.1f});
    ring.SetSharedMaterial(std::make_shared<engine::render::Material>(std::string(engine::render::kFillAmountShader)));
    ring.SetActive(false);
    ring_ = ring.GetHandle<engine::render::SpriteRenderer>();
    ringFill_ = AddChild<engine::render::SpriteFillAmount>(ring_, 1.0f).GetHandle<engine::Object>();

    body_ = MakeRenderer("Body", kBodyOrder).GetHandle<engine::render::SpriteRenderer>();
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        auto& digit = MakeRenderer("Digit", kBodyOrder + 1);
        digit.SetSize({0.2f, 0.26f});
        digit.SetActive(false);
        digits_[i] = digit.GetHandle<engine::render::SpriteRenderer>();
    }
}

UnitController* UnitView::Unit() const { return dynamic_cast<UnitController*>(Parent()); }

void UnitView::PlayArrival(const UnitController& unit) {
    engine::Object* place = unit.Parent();
    if (place == nullptr) return;
    FieldEffect::Look look;
    if (unit.IsState(ECharacterState::InBox)) {
        look.sprite = art_->Get(engine::art::kSparkIcon);
        look.color = {1.0f, 0.95f, 0.7f, 0.9f};
        look.fromScale = 0.5f;
        look.toScale = 1.3f;
    } else {
        look.sprite = art_->Get(engine::art::kRays);
        look.color = {1.0f, 0.9f, 0.45f, 0.85f};
        look.fromScale = 0.3f;
        look.toScale = 1.8f;
    }
    auto& effect = place->AddChild<FieldEffect>(look);
    effect.SetLocalPosition(unit.LocalPosition());
    ++effectsPlayed_;
}

void UnitView::LateUpdate(const engine::FrameTime&) {
    UnitController* unit = Unit();
    engine::render::SpriteRenderer* body = body_.Get();
    if (unit == nullptr || body == nullptr) return;
    const UnitData& data = unit->Data();
    const bool shown = unit->IsRevealed();
    body->SetActive(shown);
    if (!shown) {
        for (const auto& digit : digits_) {
            if (auto* live = digit.Get()) live->SetActive(false);
        }
        if (auto* ring = ring_.Get()) ring->SetActive(false);
        if (auto* shadow = shadow_.Get()) shadow->SetActive(false);
        return;
    }
    if (!arrivalPlayed_) {
        arrivalPlayed_ = true;
        if (!data.isSpawned) PlayArrival(*unit);
    }

    const bool boxed = unit->IsState(ECharacterState::InBox);
    body->SetSprite(art_->Get(boxed ? BoxArtId(data.boxType) : engine::art::DollSpriteId(data.level + 1)));
    body->SetColor(unit->IsInShadow() ? engine::Color{0.0f, 0.0f, 0.0f, 0.3f} : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});

    // The animator's state gives the doll its bounce.
    const engine::Animator& animator = unit->Animation().GetAnimator();
    const std::string& state = animator.CurrentState();
    float scale = 1.0f;
    if (state == "UnitSpawn") {
        scale = PopScale(static_cast<float>(animator.StateTime() / UnitAnimationController::kSpawnSeconds));
    } else if (state == "Tapped") {
        scale = 1.0f + 0.12f * std::sin(std::numbers::pi_v<float> *
                                        static_cast<float>(animator.NormalizedTime()));
    } else if (unit->IsDragged()) {
        scale = 1.12f;
    }
    const float size = templateScale_ * scale;
    body->SetSize({size, size});

    const bool lifted = unit->IsDragged() || unit->IsInFlight() || unit->IsState(ECharacterState::Merge);
    body->SetSortingOrder(lifted ? kLiftedOrder : kBodyOrder);
    if (auto* shadow = shadow_.Get()) {
        shadow->SetActive(unit->IsDragged());
        shadow->SetSortingOrder(lifted ? kLiftedOrder - 1 : kBodyOrder - 1);
    }

    if (auto* ring = ring_.Get()) {
        ring->SetActive(unit->IsCountdownShown());
        if (auto* fill = dynamic_cast<engine::render::SpriteFillAmount*>(ringFill_.Get())) {
            if (unit->IsCountdownShown()) fill->SetFillAmount(unit->CountdownFill());
        }
    }

    const bool labelShown = unit->IsLevelLabelShown() && !boxed;
    const int level = data.level + 1;
    const std::string digits = std::to_string(level);
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        engine::render::SpriteRenderer* digit = digits_[i].Get();
        if (digit == nullptr) continue;
        const bool used = labelShown && i < digits.size() && i < 2;
        digit->SetActive(used);
        if (!used) continue;
        if (shownLevel_ != level) digit->SetSprite(art_->Get(engine::art::DigitSpriteId(digits[i] - '0')));
        const float count = static_cast<float>(std::min<std::size_t>(digits.size(), 2));
        const float x = 0.3f - (count - 1.0f - static_cast<float>(i)) * 0.17f;
        digit->SetLocalPosition({x, -0.32f, 0.0f});
        digit->SetSortingOrder((lifted ? kLiftedOrder : kBodyOrder) + 1);
    }
    shownLevel_ = level;
}

}  // namespace game

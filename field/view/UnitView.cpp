#include "field/view/UnitView.h"

#include <cmath>
#include <numbers>
#include <string>

#include "economy/art/BoxArt.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteFillAmount.h"
#include "field/art/DollArt.h"
#include "field/units/UnitAnimationController.h"
#include "field/units/UnitController.h"
#include "field/view/FieldEffect.h"
#include "shell/art/ArtIds.h"

namespace game {

namespace {

constexpr int kBodyOrder = 10;
// While a doll is held or flies it draws over the other dolls.
constexpr int kLiftedOrder = 40;

// The level badge, in shares of the doll's size: its centre from the doll's
// centre, its side, and the height of its digits (one digit, or each of two).
// A digit's picture is wider than its stroke, so two digits overlap a little.
constexpr engine::Vec2 kBadgeCentre{0.34f, -0.34f};
constexpr float kBadgeSize = 0.34f;
constexpr float kOneDigitHeight = 0.23f;
constexpr float kTwoDigitHeight = 0.18f;
constexpr float kDigitAspect = 56.0f / 72.0f;
constexpr float kDigitStep = 0.62f;

std::string BoxArtId(EBoxType kind) {
    if (kind == EBoxType::None) kind = EBoxType::Common;
    return game::art::BoxSpriteId(EnumUtils<EBoxType>::NameOf(kind));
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
    shadow.SetSprite(art_->Get(game::art::kShadow));
    shadow.SetSize({0.9f, 0.34f});
    shadow.SetLocalPosition({0.05f, -0.42f, 0.0f});
    shadow.SetActive(false);
    shadow_ = shadow.GetHandle<engine::render::SpriteRenderer>();

    auto& ring = MakeRenderer("CountdownRing", kBodyOrder - 1);
    ring.SetSprite(art_->Get(game::art::kGlow));
    ring.SetColor({1.0f, 0.85f, 0.25f, 0.7f});
    ring.SetSize({1.1f, 1.1f});
    ring.SetSharedMaterial(std::make_shared<engine::render::Material>(std::string(engine::render::kFillAmountShader)));
    ring.SetActive(false);
    ring_ = ring.GetHandle<engine::render::SpriteRenderer>();
    ringFill_ = AddChild<engine::render::SpriteFillAmount>(ring_, 1.0f).GetHandle<engine::render::SpriteFillAmount>();

    body_ = MakeRenderer("Body", kBodyOrder).GetHandle<engine::render::SpriteRenderer>();
    auto& badge = MakeRenderer("LevelBadge", kBodyOrder + 1);
    badge.SetActive(false);
    badge_ = badge.GetHandle<engine::render::SpriteRenderer>();
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        auto& digit = MakeRenderer("Digit", kBodyOrder + 2);
        digit.SetActive(false);
        digits_[i] = digit.GetHandle<engine::render::SpriteRenderer>();
    }
}

void UnitView::ShowLevel(bool shown, int level, float size, int order) {
    // Laid out again only when the label's look changed.
    const LabelLook look{shown, shown ? level : -1, shown ? size : 0.0f, shown ? order : 0};
    if (labelLook_ == look) return;
    labelLook_ = look;
    engine::render::SpriteRenderer* badge = badge_.Get();
    if (badge != nullptr) badge->SetActive(shown);
    const std::string digits = std::to_string(level);
    const std::size_t count = std::min<std::size_t>(digits.size(), digits_.size());
    // The badge sits at the doll's lower right and grows and shrinks with it;
    // its digits are centred on it, a little smaller when there are two.
    const engine::Vec3 centre{kBadgeCentre.x * size, kBadgeCentre.y * size, 0.0f};
    if (badge != nullptr && shown) {
        if (shownLevel_ != level) badge->SetSprite(art_->Get(game::art::LevelBadgeSpriteId(level)));
        badge->SetSize({kBadgeSize * size, kBadgeSize * size});
        badge->SetLocalPosition(centre);
        badge->SetSortingOrder(order + 1);
    }
    const float height = (count > 1 ? kTwoDigitHeight : kOneDigitHeight) * size;
    const float width = height * kDigitAspect;
    const float step = width * kDigitStep;
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        engine::render::SpriteRenderer* digit = digits_[i].Get();
        if (digit == nullptr) continue;
        const bool used = shown && i < count;
        digit->SetActive(used);
        if (!used) continue;
        if (shownLevel_ != level) digit->SetSprite(art_->Get(game::art::DigitSpriteId(digits[i] - '0')));
        const float offset = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * step;
        digit->SetSize({width, height});
        digit->SetLocalPosition({centre.x + offset, centre.y, 0.0f});
        digit->SetSortingOrder(order + 2);
    }
    shownLevel_ = shown ? level : -1;
}

UnitController* UnitView::Unit() const {
    if (Parent() != unitParent_) {
        unitParent_ = Parent();
        unit_ = dynamic_cast<UnitController*>(Parent());
    }
    return unit_;
}

void UnitView::PlayArrival(const UnitController& unit) {
    engine::Object* place = unit.Parent();
    if (place == nullptr) return;
    FieldEffect::Look look;
    if (unit.IsState(ECharacterState::InBox)) {
        look.sprite = art_->Get(game::art::kSparkIcon);
        look.color = {1.0f, 0.95f, 0.7f, 0.9f};
        look.fromScale = 0.5f;
        look.toScale = 1.3f;
    } else {
        look.sprite = art_->Get(game::art::kRays);
        look.color = {1.0f, 0.9f, 0.45f, 0.85f};
        look.fromScale = 0.3f;
        look.toScale = 1.8f;
    }
    auto& effect = place->AddChild<FieldEffect>(look);
    effect.SetLocalPosition(unit.LocalPosition());
    ++effectsPlayed_;
}

UnitView::Look UnitView::LookOf(const UnitController& unit) {
    Look look;
    look.shown = unit.IsRevealed();
    if (!look.shown) return look;
    const UnitData& data = unit.Data();
    look.boxed = unit.IsState(ECharacterState::InBox);
    look.bodyKey = look.boxed ? -1 - static_cast<int>(data.boxType) : data.level;
    look.level = data.level;
    look.boxType = data.boxType;
    look.inShadow = unit.IsInShadow();

    // The animator's state gives the doll its bounce.
    const engine::Animator& animator = unit.Animation().GetAnimator();
    if (stateIdsOf_ != &animator) {
        stateIdsOf_ = &animator;
        spawnState_ = animator.StateId("UnitSpawn");
        tappedState_ = animator.StateId("Tapped");
    }
    const int state = animator.CurrentStateId();
    look.dragged = unit.IsDragged();
    float scale = 1.0f;
    if (state >= 0 && state == spawnState_) {
        look.animated = true;
        scale = PopScale(static_cast<float>(animator.StateTime() / UnitAnimationController::kSpawnSeconds));
    } else if (state >= 0 && state == tappedState_) {
        look.animated = true;
        scale = 1.0f + 0.12f * std::sin(std::numbers::pi_v<float> *
                                        static_cast<float>(animator.NormalizedTime()));
    } else if (look.dragged) {
        scale = 1.12f;
    }
    look.size = templateScale_ * scale;
    look.lifted = look.dragged || unit.IsInFlight() || unit.IsState(ECharacterState::Merge);
    look.countdown = unit.IsCountdownShown();
    look.fill = look.countdown ? unit.CountdownFill() : 0.0f;
    if (look.countdown) look.animated = true;
    look.label = unit.IsLevelLabelShown() && !look.boxed;
    return look;
}

void UnitView::LateUpdate(const engine::FrameTime&) {
    UnitController* unit = Unit();
    if (unit == nullptr) return;
    const Look look = LookOf(*unit);
    if (look.shown && !arrivalPlayed_) {
        arrivalPlayed_ = true;
        if (!unit->Data().isSpawned) PlayArrival(*unit);
    }
    engine::render::SpriteRenderer* body = body_.Get();
    if (body == nullptr) return;
    // A look that holds until the doll changes (no bounce, no countdown)
    // costs nothing until then: the doll wakes its view.
    if (!look.animated) {
        unit->WakeOnLookChange(*this);
        SleepUntilWoken();
    }
    // A doll that looks as it did last frame (an idle doll) costs no more.
    if (shownLook_ == look) return;
    shownLook_ = look;
    body->SetActive(look.shown);
    if (!look.shown) {
        ShowLevel(false, 0, 0.0f, kBodyOrder);
        if (auto* ring = ring_.Get()) ring->SetActive(false);
        if (auto* shadow = shadow_.Get()) shadow->SetActive(false);
        return;
    }

    // The picture is looked up by name only when the doll's level or box changes.
    if (!bodyShown_ || look.bodyKey != bodyKey_) {
        body->SetSprite(art_->Get(look.boxed ? BoxArtId(look.boxType) : game::art::DollSpriteId(look.level + 1)));
        bodyKey_ = look.bodyKey;
        bodyShown_ = true;
    }
    body->SetColor(look.inShadow ? engine::Color{0.0f, 0.0f, 0.0f, 0.3f} : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    body->SetSize({look.size, look.size});

    body->SetSortingOrder(look.lifted ? kLiftedOrder : kBodyOrder);
    if (auto* shadow = shadow_.Get()) {
        shadow->SetActive(look.dragged);
        shadow->SetSortingOrder(look.lifted ? kLiftedOrder - 1 : kBodyOrder - 1);
    }

    if (auto* ring = ring_.Get()) {
        ring->SetActive(look.countdown);
        if (engine::render::SpriteFillAmount* fill = ringFill_.Get()) {
            if (look.countdown) fill->SetFillAmount(look.fill);
        }
    }

    // The level label: the first two digits of the shown level, as the
    // doll's label writes them, on its badge.
    ShowLevel(look.label, look.level + 1, look.size, look.lifted ? kLiftedOrder : kBodyOrder);
}

}  // namespace game

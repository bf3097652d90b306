/*
 * Draws one good as a framed picture with a short amount and an optional tick or cross. Build
 * creates the parts and must come first, since the other methods write through its handles and
 * skip those that are empty. Initialize picks the picture and text from a good and remembers the
 * good in shown_, so that the language callback set up in Construct can write the amount again.
 * Show puts in a ready picture and text instead and forgets the good.
 */
#include "gods/altar/ui/RitualGoodPresenter.h"

#include "data/localization/LocalizedFormat.h"

#include "economy/goods/GameResourceService.h"
#include "engine/art/SpriteLibrary.h"
#include "field/art/DollArt.h"
#include "foundation/signals/LanguageChangedSignal.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"

#include <algorithm>

namespace game {

using namespace shell_ui;
namespace ui = engine::ui;

// Every measure is a fraction of size, so tiles of different sides keep their proportions. At 150
// the amount is 36 high in a box of 180 by 48, wider than the tile to leave room for long numbers.
void RitualGoodPresenter::Build(const art::SpriteLibrary* library, float size) {
    art_ = library;
    auto& frame = AddImage(*this, library, art::kSlotFrame, {1, 1, 1, 1}, "Frame");
    frame.Stretch();
    auto& icon = AddImage(frame, library, art::kMissing, {1, 1, 1, 1}, "Icon");
    icon.Stretch(size * 0.14f, size * 0.08f, size * 0.14f, size * 0.3f);
    icon.SetPreserveAspect(true);
    auto& amount = AddText(frame, "", size * 0.24f, kLight, ui::HorizontalAlignment::Center, "Amount");
    amount.Place({0.5f, 1}, {0, -size * 0.02f}, {size * 1.2f, size * 0.32f}, {0.5f, 1});
    amount.SetBold(true);
    amount.SetOutline({0.25f, 0.08f, 0.3f, 1}, 4);
    auto& indicator = AddImage(*this, library, art::kCheckIcon, {1, 1, 1, 1}, "Indicator");
    indicator.Place({1, 0}, {size * 0.1f, -size * 0.1f}, {size * 0.38f, size * 0.38f}, {1, 0});
    indicator.SetActive(false);
    icon_ = icon.GetHandle<ui::Image>();
    amount_ = amount.GetHandle<ui::Text>();
    indicator_ = indicator.GetHandle<ui::Image>();
}

// The table is stored before the bus is checked, so texts are localized even without a bus; only
// the refresh on a language change is lost. A good already on show is not redrawn here.
void RitualGoodPresenter::Construct(const LocalizationDatabase* localization, engine::SignalBus* signalBus) {
    localization_ = localization;
    if (signalBus == nullptr) return;
    languageChanged_ = signalBus->Subscribe<LanguageChangedSignal>(std::function<void()>([this] {
        // Empty after Show, whose amount belongs to the caller and must not be overwritten.
        if (!shown_) return;
        if (auto* amount = amount_.Get()) amount->SetText(AmountText(*shown_, localization_));
    }));
}

std::string RitualGoodPresenter::AmountText(const Good& good, const LocalizationDatabase* localization) {
    // Prefixes are appended, not added in front: GCC 12 warns falsely on
    // a literal plus a temporary string.
    std::string text;
    switch (good.goodName) {
        case EGoodName::AddLevelCurrentGodness: return text.append("+").append(std::to_string(good.addingLevelsNumber));
        case EGoodName::Loot: return text.append("x").append(std::to_string(good.lootQuantity));
        case EGoodName::Skulls: return std::to_string(good.skullsNumber);
        case EGoodName::Unit:
            return LocalizedFormat(localization, "DollLevelShort", "{level}", std::to_string(good.unitLevel));
        // Other goods have no amount and show an empty text.
        default: return text;
    }
}

void RitualGoodPresenter::Initialize(const Good& good, const GameResourceService& goods) {
    if (auto* icon = icon_.Get()) {
        engine::render::SpriteRef sprite;
        if (good.goodName == EGoodName::Skulls) {
            sprite = Sprite(art_, art::kSkullIcon);
        } else if (good.goodName == EGoodName::Unit) {
            // Levels outside the doll pictures take the nearest one, so level 0 shows doll 1,
            // while the amount still prints the level as given.
            sprite = Sprite(art_, art::DollSpriteId(std::clamp(good.unitLevel, 1, art::kDollCount)));
        } else if (const GameResource resource = goods.ConvertGoodToResource(good)) {
            sprite = goods.GetSprite(*resource);
        }
        // Reached when the good converts to no resource or the chosen sprite is empty. Loot is
        // told apart by a case-sensitive "Rare" in its id, goddess levels get the star, and the
        // rest get the missing picture.
        if (!sprite) {
            const bool rare = good.goodName == EGoodName::Loot && good.id.find("Rare") != std::string::npos;
            sprite = Sprite(art_, good.goodName == EGoodName::Loot ? (rare ? art::kRareLootIcon : art::kLootIcon)
                                  : good.goodName == EGoodName::AddLevelCurrentGodness ? art::kStarIcon
                                                                                      : art::kMissing);
        }
        icon->SetSprite(sprite);
    }
    shown_ = good;
    if (auto* amount = amount_.Get()) amount->SetText(AmountText(good, localization_));
}

void RitualGoodPresenter::Show(engine::render::SpriteRef sprite, std::string_view amount) {
    // Without this a later language change would replace the caller's amount with that of the
    // earlier good.
    shown_.reset();
    if (auto* icon = icon_.Get()) icon->SetSprite(std::move(sprite));
    if (auto* text = amount_.Get()) text->SetText(amount);
}

void RitualGoodPresenter::SetIndicator(bool has) {
    if (auto* indicator = indicator_.Get()) {
        indicator->SetActive(true);
        // The sprite is set on each call, because the same image serves as tick and cross.
        indicator->SetSprite(Sprite(art_, has ? art::kCheckIcon : art::kCrossIcon));
    }
}

void RitualGoodPresenter::HideIndicator() {
    if (auto* indicator = indicator_.Get()) indicator->SetActive(false);
}

}  // namespace game

#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "data/remote/packs/Good.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/signal/Connection.h"
#include "engine/signal/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class GameResourceService;

// One good as a tile of the altar's windows and strip: its picture, a short
// amount under it and an optional have-indicator (a tick or a cross).
class RitualGoodPresenter : public engine::ui::RectTransform {
public:
    explicit RitualGoodPresenter(std::string name = "RitualGoodPresenter") : RectTransform(std::move(name)) {}

    POPPET_INJECTABLE()
    // Takes the table the doll level's short form is read from (without it
    // the level is shown alone), and shows the amount again when the
    // language changes.
    void Construct(const LocalizationDatabase* localization, engine::SignalBus* signalBus);

    // Builds the tile's parts; size is the tile's square side.
    void Build(const engine::art::SpriteLibrary* art, float size);
    // Shows the good.
    void Initialize(const Good& good, const GameResourceService& goods);
    // Shows a picture and an amount of the caller's (the gold of a price).
    void Show(engine::render::SpriteRef sprite, std::string_view amount);
    // Shows the tick (has) or the cross (lacks); hidden until first set.
    void SetIndicator(bool has);
    void HideIndicator();

    // The short amount under a good: "+2" goddess levels, "x3" loot, the
    // skull count, the doll level in the table's short form ("Lv 3").
    static std::string AmountText(const Good& good, const LocalizationDatabase* localization);

private:
    const LocalizationDatabase* localization_ = nullptr;
    engine::Connection languageChanged_;
    // The good shown by Initialize, for the amount in a new language.
    std::optional<Good> shown_;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::Image> icon_;
    engine::Handle<engine::ui::Text> amount_;
    engine::Handle<engine::ui::Image> indicator_;
};

}  // namespace game

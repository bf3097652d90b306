#include "app/GameArt.h"

#include "activities/achievements/AchievementsArt.h"
#include "activities/dailytasks/DailyTasksArt.h"
#include "activities/rating/RatingArt.h"
#include "economy/art/BoosterIconArt.h"
#include "economy/art/BoxArt.h"
#include "economy/art/CellArt.h"
#include "field/art/DollArt.h"
#include "shell/art/ArtIds.h"
#include "shell/art/ShellArt.h"

namespace app {

engine::art::ArtList GameArt() {
    engine::art::ArtList art;
    // The dolls by bands of levels, each band on pages of its own: a room
    // shows a few levels, and only the pages of those are painted.
    constexpr int kDollsPerSheet = 15;
    std::vector<engine::art::ArtPiece> dolls;
    game::art::AddDollArt(dolls);
    art.sheets.resize((game::art::kDollCount + kDollsPerSheet - 1) / kDollsPerSheet);
    for (engine::art::ArtPiece& piece : dolls) {
        int level = 0;
        for (int shown = 1; shown <= game::art::kDollCount && level == 0; ++shown) {
            if (piece.id == game::art::DollSpriteId(shown)) level = shown;
        }
        if (level == 0) {
            art.pieces.push_back(std::move(piece));
        } else {
            art.sheets[static_cast<std::size_t>((level - 1) / kDollsPerSheet)].push_back(std::move(piece));
        }
    }
    game::art::AddBoxArt(art.pieces);
    game::art::AddCellArt(art.pieces);
    game::art::AddIconArt(art.pieces);
    game::art::AddDigitArt(art.pieces);
    game::art::AddChromeArt(art.pieces);
    // The boosters' pictures are shown by the booster offers and the
    // windows that sell or list boosters, not by the field.
    game::art::AddBoosterIconArt(art.sheets.emplace_back());
    // The pictures of the task, achievement and rating windows go together.
    std::vector<engine::art::ArtPiece>& windows = art.sheets.emplace_back();
    for (auto family : {game::DailyTasksArt(), game::AchievementsArt(), game::RatingArt()}) {
        for (engine::art::ArtPiece& piece : family) windows.push_back(std::move(piece));
    }
    art.assets = game::art::TextSpriteAssets();
    art.missing = std::string(game::art::kMissing);
    return art;
}

}  // namespace app

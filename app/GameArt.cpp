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
    game::art::AddDollArt(art.pieces);
    game::art::AddBoxArt(art.pieces);
    game::art::AddCellArt(art.pieces);
    game::art::AddIconArt(art.pieces);
    game::art::AddBoosterIconArt(art.pieces);
    game::art::AddDigitArt(art.pieces);
    game::art::AddChromeArt(art.pieces);
    for (auto family : {game::DailyTasksArt(), game::AchievementsArt(), game::RatingArt()}) {
        for (engine::art::ArtPiece& piece : family) art.pieces.push_back(std::move(piece));
    }
    art.assets = game::art::TextSpriteAssets();
    art.missing = std::string(game::art::kMissing);
    return art;
}

}  // namespace app

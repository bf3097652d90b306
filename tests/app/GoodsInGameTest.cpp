#include "data/remote/packs/GoodRecordReader.h"
#include "data/remote/packs/OfferRemoteData.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/goods/CrystalResource.h"
#include "economy/goods/GameResourceService.h"
#include "economy/links/IIAPOfferService.h"
#include "economy/goods/SkullsResource.h"
#include "economy/goods/UnitResource.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/json/Text.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "tests/support/GameSessionTest.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The goods as the game wires them, over the shipped data and the remote
// defaults, in a game that is started again over the same data folder.
class GoodsInGameTest : public GameSessionTest {
protected:
    GameSession& Launch() {
        session.reset();
        session = std::make_unique<GameSession>(clock, random, remote, GameSession::PreBuild{}, true);
        return *session;
    }
    // The goods of an offer pack of the remote defaults, as the offers will read them.
    std::vector<Good> OfferGoods(std::string_view key) const {
        std::vector<Good> goods;
        const std::optional<engine::json::Json> offer = engine::json::Parse(remote.GetStringValue(key));
        EXPECT_TRUE(offer.has_value()) << key;
        if (offer && offer->contains("goods")) {
            for (const engine::json::Json& good : offer->at("goods")) goods.push_back(GoodRecordReader::ReadGood(good));
        }
        return goods;
    }
    int Dolls(int level) const {
        int count = 0;
        for (const UnitController* unit : session->CurrentRoom().UnitsOnFiled()) count += unit->GetLevel() == level;
        return count;
    }
};

TEST_F(GoodsInGameTest, GoodsAreGrantedSpentAndKeptAcrossAStart) {
    GameSession& game = Launch();
    ASSERT_NE(game.goods, nullptr);
    GameResourceService& goods = *game.goods;
    const std::int32_t startCrystals = game.wallet->Crystal();
    const std::int32_t startEnergy = game.energy->Energy();

    // The energy chest's goods of the remote defaults: energy, crystals and a doll level.
    const GameResources chest = goods.ConvertGoodToResource(OfferGoods("energy_chest_pack"));
    ASSERT_EQ(chest.size(), 3u);
    goods.ReceiveResource(chest);
    EXPECT_EQ(game.energy->Energy(), startEnergy + 300);
    EXPECT_EQ(game.wallet->Crystal(), startCrystals + 50);
    EXPECT_FALSE(game.boosters->IsBoosterTypeFree(EBoosterType::Box));

    // A price the player cannot pay changes nothing; one she can pays in full.
    goods.ReceiveResource(SkullsResource(8, false));
    const GameResources tooDear = {std::make_shared<CrystalResource>(10), std::make_shared<SkullsResource>(20, false)};
    EXPECT_FALSE(goods.SpendResource(tooDear));
    EXPECT_EQ(game.wallet->Crystal(), startCrystals + 50);
    EXPECT_EQ(game.skulls->GetSkullsNumber(), 8);
    const GameResources price = {std::make_shared<CrystalResource>(10), std::make_shared<SkullsResource>(5, false)};
    EXPECT_TRUE(goods.SpendResource(price));
    EXPECT_EQ(game.wallet->Crystal(), startCrystals + 40);
    EXPECT_EQ(game.skulls->GetSkullsNumber(), 3);

    // A doll granted onto the field and paid back.
    const UnitResource doll(2, false);
    goods.ReceiveResource(doll);
    EXPECT_EQ(Dolls(1), 1);
    EXPECT_TRUE(goods.HasResource(doll));

    // A permanent pack from its remote record, through the game's pack service.
    auto* packs = game.engine.Scenes().ActiveScene()->Container().TryResolve<IIAPOfferService>();
    ASSERT_NE(packs, nullptr);
    const std::optional<PaidOfferRemoteData> sword = packs->GetOfferRemoteData("magic_sword");
    ASSERT_TRUE(sword.has_value());
    const GameResource swordPack = goods.CreateResourceByRemoteData(*sword);
    ASSERT_NE(swordPack, nullptr);
    goods.ReceiveResource(*swordPack);
    EXPECT_TRUE(goods.HasResource(*swordPack));

    // Every good shows an icon of the generated art.
    EXPECT_NE(goods.GetSprite(CrystalResource(1)), nullptr);
    EXPECT_NE(goods.GetSprite(doll), nullptr);
    EXPECT_NE(goods.GetSprite(*swordPack), nullptr);

    game.Frame();
    game.Quit();
    GameSession& again = Launch();
    EXPECT_EQ(again.wallet->Crystal(), startCrystals + 40 + 150);
    EXPECT_EQ(again.skulls->GetSkullsNumber(), 3);
    EXPECT_TRUE(again.goods->HasResource(*swordPack));
    EXPECT_TRUE(again.goods->SpendResource(doll));
    EXPECT_EQ(Dolls(1), 0);
}

}  // namespace
}  // namespace game::testing

#include "engine/ui/Text.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "loot/windows/UpgradeTableListPopup.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

// The shipped game on the field of a fresh save: the artifact list's
// upgrade button of an artifact that is not open yet takes no crystal and
// raises nothing, and says why; once the artifact opens, the same button
// upgrades it for its price.
TEST(ArtifactListInGameTest, AClosedArtifactIsNotLevelledForCrystals) {
    engine::io::testing::TempFolder folder("poppet-artifact-list");
    ShippedGame game(folder.Path(),
                     std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0));
    ASSERT_NE(game.frontEnd, nullptr) << "the headless front end opens";
    ASSERT_TRUE(game.ReachField());
    auto* artifacts = game.Find<TableUpgradeService>();
    auto* list = game.Find<UpgradeTableListPopup>();
    ASSERT_TRUE(artifacts != nullptr && list != nullptr);
    game.wallet->TryAddCrystal(1000);

    int closed = -1;
    for (std::size_t i = 0; i < list->Items().size(); ++i) {
        if (!artifacts->ItemIsOpened(list->Items()[i].params.type)) closed = static_cast<int>(i);
    }
    ASSERT_GE(closed, 0) << "a new player has an artifact not open yet";
    const ETableItemType type = list->Items()[static_cast<std::size_t>(closed)].params.type;
    const int level = artifacts->GetItemLevel(type);
    list->Show();
    game.Frames(10);
    ASSERT_TRUE(game.Windows().WindowIsOpen("UpgradeTableListPopup"));
    const engine::Object* row = game.Shown<engine::Object>("Row" + std::to_string(closed), list);
    ASSERT_NE(row, nullptr);

    const int crystals = game.wallet->Crystal();
    ASSERT_TRUE(game.TapShown("Upgrade", row));
    game.Frames(5);
    EXPECT_EQ(game.wallet->Crystal(), crystals) << "no crystal for an artifact that is not open";
    EXPECT_EQ(artifacts->GetItemLevel(type), level);
    EXPECT_FALSE(artifacts->ItemIsOpened(type));
    const auto* caption = game.Shown<engine::ui::Text>("Caption", game.Shown<engine::Object>("Upgrade", row));
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->GetText() == "Not open yet" || caption->GetText() == "Ещё не открыт")
        << caption->GetText();

    // Opened, the artifact is levelled by the same button for its price.
    artifacts->SetItemAsOpen(type);
    game.Frames(2);
    const int price = list->Items()[static_cast<std::size_t>(closed)].params.nextLevelItemInfo.upgradePrice;
    ASSERT_TRUE(game.TapShown("Upgrade", row));
    game.Frames(5);
    EXPECT_EQ(game.wallet->Crystal(), crystals - price);
    EXPECT_EQ(artifacts->GetItemLevel(type), level + 1);
}

}  // namespace
}  // namespace game::testing

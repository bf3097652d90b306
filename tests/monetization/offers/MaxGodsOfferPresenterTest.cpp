/*
 * Tests the price texts of an offer that is sold either for crystals or for money. The crystal
 * price and the discount give the crossed-out price at once, while the money price has to come
 * from a store that may not be ready when the presenter is initialized. The fake store lets a test
 * choose that moment: it sets the flag, raises the event and then reads the texts again.
 */
#include "monetization/offers/maxgods/MaxGodsOfferPresenter.h"

#include "engine/log/Log.h"
#include "monetization/offers/maxgods/IGodsPackOffers.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A store whose price comes when the test says so.
class FakeStore final : public IPackProductStore {
public:
    bool ready = false;
    std::vector<std::string> bought;

    bool TryGetProductPrice(std::string_view productId, double& price, std::string& currency) const override {
        // An unknown product or a store that is not ready leaves price and currency untouched.
        if (!ready || productId != "iap_offer_second_2") return false;
        price = 4.99;
        currency = "USD";
        return true;
    }
    void PurchaseProduct(const std::string& productId) override { bought.push_back(productId); }
    engine::Event<>& OnInitializeComplete() override { return initialized; }

    engine::Event<> initialized;
};

MaxGodsOfferPresenterInitParams Pack(bool crystal, int price) {
    MaxGodsOfferPresenterInitParams params;
    params.isCrystalBuyMode = crystal;
    params.offer.crystalPrice = price;
    return params;
}

struct CrystalCase {
    int discount;
    int price;
    const char* crossedOut;
};

class CrossedOutCrystalPriceTest : public ::testing::TestWithParam<CrystalCase> {};

TEST_P(CrossedOutCrystalPriceTest, ShowsThePriceBeforeTheDiscount) {
    MaxGodsOfferPresenter presenter;
    // The discount goes in before Initialize, and the texts are read after it.
    presenter.SetDiscountSize(GetParam().discount);
    presenter.Initialize(Pack(true, GetParam().price));
    EXPECT_EQ(presenter.CrystalPriceText(), std::to_string(GetParam().price) + " <sprite name=status_icon_gem>");
    EXPECT_EQ(presenter.BigCrystalPriceText(), std::string(GetParam().crossedOut) + " <sprite name=status_icon_gem>");
}

// The crossed-out price is price * 100 / (100 - discount): 1000 at 80% gives 5000 and 999 at 50%
// gives 1998. A discount of -5 counts as 0 and leaves 10 as it is.
INSTANTIATE_TEST_SUITE_P(Discounts, CrossedOutCrystalPriceTest,
                         ::testing::Values(CrystalCase{80, 1000, "5000"}, CrystalCase{50, 999, "1998"},
                                           CrystalCase{0, 1000, "1000"},
                                           // 100% would divide by zero: kept at 99.
                                           CrystalCase{100, 10, "1000"}, CrystalCase{-5, 10, "10"}));

TEST(MaxGodsOfferPresenterTest, TheMoneyPricesWaitForTheStoreAndAreWrittenWithAPoint) {
    FakeStore store;
    MaxGodsOfferPresenter presenter;
    presenter.Construct(&store, nullptr, nullptr, nullptr);
    engine::log::Capture capture;
    presenter.Initialize(Pack(false, 0));
    EXPECT_TRUE(presenter.IapPriceText().empty());
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "Price for product iap_offer_second_2 not finded"));
    store.ready = true;
    // Setting the flag alone tells the presenter nothing; this event makes it ask for the price
    // again.
    store.initialized.Invoke();
    EXPECT_EQ(presenter.IapPriceText(), "4.99 USD");
    // Five times 4.99, which is what a discount of 80% gives; the test sets none itself.
    EXPECT_EQ(presenter.IapBigPriceText(), "24.95 USD");
    presenter.PurchaseProduct();
    EXPECT_EQ(store.bought, (std::vector<std::string>{"iap_offer_second_2"}));
}

}  // namespace
}  // namespace game

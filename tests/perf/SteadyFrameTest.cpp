#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/bignum/LargeNumber.h"
#include "engine/io/Files.h"
#include "engine/json/Values.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/render/TtfFonts.h"
#include "engine/text/Culture.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/CanvasSystem.h"
#include "field/view/FieldWorldView.h"
#include "shell/save/SaveFileNames.h"
#include "shell/save/SaveFiles.h"
#include "tests/support/CountedAllocations.h"
#include "tests/support/CountedHeapAllocations.h"
#include "tests/monetization/offers/OfferTestSupport.h"
#include "tests/support/FullScene.h"

namespace game::testing {
namespace {

// Counts the wallet's writes: every gold gain writes its file at once.
class WalletWrites {
public:
    explicit WalletWrites(WalletService& wallet) {
        connections_ += wallet.OnSaveData.Subscribe([this](ISavedData<WalletData>&) { ++count; });
    }

    int count = 0;

private:
    engine::ConnectionGroup connections_;
};

// The wallet's file as it is on disk, once every write handed over is done.
std::string WalletFileOnDisk(SaveDataService& save) {
    save.WaitForWrites();
    return engine::io::ReadAllText(SaveDataService::GetLocalPath(kWalletFileName)).value_or("");
}

// A renderer that takes every draw and only counts them.
class CountingRenderer final : public engine::render::IRenderer {
public:
    explicit CountingRenderer(bool takesDraws = true) : takesDraws_(takesDraws) {}
    bool ShowsPixels() const override { return false; }
    bool TakesDraws() const override { return takesDraws_; }
    engine::render::TextureId CreateTexture(const engine::render::PixelBuffer&) override { return 1; }
    void DestroyTexture(engine::render::TextureId) override {}
    void BeginFrame(engine::Color) override {}
    void DrawSprite(const engine::render::SpriteDraw&) override { ++draws; }
    void FillRect(const engine::render::RectF&, engine::Color) override { ++draws; }
    void DrawGeometry(engine::render::TextureId, std::span<const engine::render::Vertex>, std::span<const int>,
                      const engine::render::Material*) override {
        ++draws;
    }
    void DrawText(const engine::render::TextDraw&) override { ++draws; }
    void PushClip(const engine::render::RectF&) override {}
    void PopClip() override {}
    void EndFrame() override {}
    void RequestCapture() override {}
    bool ReadFrame(engine::render::PixelBuffer&) override { return false; }

    long long draws = 0;

private:
    bool takesDraws_;
};

// The frames of a run that allocated, as "frame: count" for a failure message.
std::string AllocatingFrames(const std::vector<long long>& perFrame) {
    std::ostringstream out;
    int listed = 0;
    for (std::size_t i = 0; i < perFrame.size() && listed < 12; ++i) {
        if (perFrame[i] == 0) continue;
        out << " " << i << ":" << perFrame[i];
        ++listed;
    }
    return out.str();
}

constexpr int kFrames = 600;  // ten seconds of play: a wave, the countdown texts, gains

TEST(SteadyFrame, AFrameOfTheFullSceneAllocatesNothing) {
    FullScene scene("poppet-perf-frame");
    scene.Settle();
    WalletWrites writes(*scene.session.wallet);
    const engine::LargeNumber goldBefore = scene.session.wallet->GetData().gold;
    std::vector<long long> perFrame(kFrames, 0);
    long long writerAllocations = 0;
    for (int i = 0; i < kFrames; ++i) {
        const CountedAllocations counting;
        scene.Frame();
        perFrame[static_cast<std::size_t>(i)] = counting.Count();
        writerAllocations += counting.CountElsewhere();
    }
    EXPECT_EQ(AllocatingFrames(perFrame), "") << "frame:allocations";
    // The background writer, which wrote the wallet's file meanwhile, did
    // not allocate either.
    EXPECT_EQ(writerAllocations, 0);
    // The frames did play: the wave paid gold, each gain wrote the wallet's
    // file, which holds the newest gold; its texts rose.
    EXPECT_GT(writes.count, 10);
    EXPECT_EQ(WalletFileOnDisk(*scene.session.save),
              ComponentFileText(engine::json::ToJson(scene.session.wallet->GetData())));
    EXPECT_GT(scene.session.wallet->GetData().gold, goldBefore);
    EXPECT_GT(scene.session.floatingTexts->ShownCount(), 0);
    EXPECT_EQ(scene.session.DollCount(), 105);
}

TEST(SteadyFrame, DrawingAFrameOfTheFullSceneAllocatesNothing) {
    FullScene scene("poppet-perf-draw");
    CountingRenderer renderer;
    engine::ui::CanvasSystem* canvases = scene.session.engine.GetSystem<engine::ui::CanvasSystem>();
    ASSERT_NE(canvases, nullptr);
    auto frame = [&] {
        scene.Frame();
        renderer.BeginFrame({});
        engine::render::DrawSpriteRenderers(scene.session.engine, renderer, FieldWorldView(*scene.session.camera));
        canvases->Draw(renderer);
        renderer.EndFrame();
    };
    for (int i = 0; i < static_cast<int>(FullScene::kSettleSeconds / kFrame); ++i) frame();
    std::vector<long long> perFrame(kFrames, 0);
    const long long drawsBefore = renderer.draws;
    for (int i = 0; i < kFrames; ++i) {
        const CountedAllocations counting;
        frame();
        perFrame[static_cast<std::size_t>(i)] = counting.Count();
    }
    EXPECT_EQ(AllocatingFrames(perFrame), "") << "frame:allocations";
    // Every doll and the interface were drawn each frame.
    EXPECT_GT((renderer.draws - drawsBefore) / kFrames, 105);

    // A renderer that takes no draws is not handed the frame at all.
    CountingRenderer headless(false);
    engine::render::DrawSpriteRenderers(scene.session.engine, headless, FieldWorldView(*scene.session.camera));
    canvases->Draw(headless);
    EXPECT_EQ(headless.draws, 0);
}

// What comes back every second or so while the scene stands still, each
// once a frame of its own: a number counting up, a label changing length,
// the spawn countdown, the offer scheduler's pass.

TEST(SteadyFrame, ACountingNumberIsMeasuredWithoutAllocating) {
    engine::render::TtfFonts fonts;
    if (!fonts.Available()) GTEST_SKIP() << "the game's font file is not installed";
    engine::render::TtfFontMetrics metrics(fonts);
    const float first = metrics.MeasureWidth("12.00", 60.0f, true);
    ASSERT_GT(first, 0.0f);
    // The gold counter counting up: every text is one never measured before.
    long long allocations = 0;
    char text[32];
    for (int i = 1; i < 3000; ++i) {
        const int length = std::snprintf(text, sizeof text, "%d.%02d", 12 + i / 100, i % 100);
        const CountedAllocations counting;
        const float width = metrics.MeasureWidth(std::string_view(text, static_cast<std::size_t>(length)), 60.0f, true);
        allocations += counting.Count();
        ASSERT_GT(width, 0.0f) << text;
    }
    EXPECT_EQ(allocations, 0);
    // A text measured again has the width it had.
    EXPECT_EQ(metrics.MeasureWidth("12.00", 60.0f, true), first);
}

// Counted on the C heap, inside the font and shaping libraries as well: a
// new text of a counting number is measured there without allocating.
TEST(SteadyFrame, ACountingNumberAllocatesNothingInTheFontLibrariesEither) {
    engine::render::TtfFonts fonts;
    if (!fonts.Available()) GTEST_SKIP() << "the game's font file is not installed";
    engine::render::TtfFontMetrics metrics(fonts);
    // The gold counter, a gain and a timer, bold and regular, at sizes of the
    // main screen; their first texts start their fonts.
    struct Counter {
        float size;
        bool bold;
    };
    constexpr Counter kCounters[] = {{60.0f, true}, {50.0f, false}, {34.0f, true}, {26.0f, false}};
    for (const Counter& counter : kCounters) ASSERT_GT(metrics.MeasureWidth("12.00", counter.size, counter.bold), 0.0f);
    long long allocations = 0;
    std::string text;
    text.reserve(64);
    char timer[16];
    for (int i = 1; i < 2000; ++i) {
        const engine::LargeNumber gold(12.0 + i / 100.0);
        const int timerLength = std::snprintf(timer, sizeof timer, "%02d:%02d", (3599 - i) / 60, (3599 - i) % 60);
        for (const engine::text::Culture* culture : {&engine::text::Culture::Invariant(), &engine::text::Culture::RuRu()}) {
            text.clear();
            gold.AppendString(text, *culture);
            for (const Counter& counter : kCounters) {
                const CountedHeapAllocations counting;
                const float goldWidth = metrics.MeasureWidth(text, counter.size, counter.bold);
                const float timerWidth = metrics.MeasureWidth(
                    std::string_view(timer, static_cast<std::size_t>(timerLength)), counter.size, counter.bold);
                allocations += counting.Count();
                ASSERT_GT(goldWidth, 0.0f) << text;
                ASSERT_GT(timerWidth, 0.0f) << timer;
            }
        }
    }
    EXPECT_EQ(allocations, 0);
}

TEST(SteadyFrame, ATextGrowingBackToItsLongestLayoutAllocatesNothing) {
    const engine::render::FixedFontMetrics metrics;
    const engine::ui::TextLayoutSettings settings;
    engine::ui::TextLayout layout;
    const std::string_view longest = "Twentycharacterslong wordsofmorethansixteen";
    engine::ui::LayoutRichText(longest, settings, metrics, nullptr, layout);
    ASSERT_EQ(layout.runs.size(), 2u);
    // The first shrink takes the room that keeps the left-over texts.
    engine::ui::LayoutRichText("x", settings, metrics, nullptr, layout);
    engine::ui::LayoutRichText(longest, settings, metrics, nullptr, layout);
    // A text that shrinks and grows again, as a label does between states.
    long long allocations = 0;
    for (int i = 0; i < 10; ++i) {
        const CountedAllocations counting;
        engine::ui::LayoutRichText("x", settings, metrics, nullptr, layout);
        engine::ui::LayoutRichText(longest, settings, metrics, nullptr, layout);
        allocations += counting.Count();
    }
    EXPECT_EQ(allocations, 0);
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.runs[1].text, "wordsofmorethansixteen");
}

TEST(SteadyFrame, TheSpawnCountdownAllocatesNothing) {
    FullScene scene("poppet-perf-countdown");
    SpawnButton& button = *scene.session.spawnButton;
    button.SetMaxPoints(1000.0f);
    std::set<int> shown;
    long long allocations = 0;
    for (int left = 999; left >= 1; --left) {
        const CountedAllocations counting;
        button.SetFillAmount(1.0f - static_cast<float>(left) / 1000.0f);
        allocations += counting.Count();
        ASSERT_EQ(button.CounterText(), std::to_string(button.Counter()));
        shown.insert(button.Counter());
    }
    EXPECT_EQ(allocations, 0);
    // The countdown showed most of its seconds on its way down.
    EXPECT_GT(shown.size(), 800u);
}

TEST(SteadyFrame, TheOfferPassEverySecondAllocatesNothing) {
    SchedulerFixture offers;
    offers.Start(ScreenDocument("Main", TypeEntry("Ads", 0, 0, OfferEntry("A", 0) + "," + OfferEntry("B", 1))),
                 {"A", "B"});
    // Both offers are ready but wait for the main screen: each pass looks
    // them over and shows none, a minute long.
    offers.surroundings->windowOpen = true;
    offers.Seconds(15);
    long long allocations = 0;
    for (int i = 0; i < 60; ++i) {
        const CountedAllocations counting;
        offers.Seconds(1);
        allocations += counting.Count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(offers.Opened("A") + offers.Opened("B"), 0);
    // Once the window closes, the next pass shows the first.
    offers.surroundings->windowOpen = false;
    offers.Seconds(1);
    EXPECT_EQ(offers.Opened("A"), 1);
}

}  // namespace
}  // namespace game::testing

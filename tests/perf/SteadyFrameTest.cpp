#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasSystem.h"
#include "field/view/FieldWorldView.h"
#include "tests/support/FullScene.h"

// Every heap allocation of this program goes through here; the tests count
// those made while a frame runs. A count is exact: these tests time nothing.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long long> g_counted{0};

__attribute__((noinline)) void* Allocate(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_counted.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
__attribute__((noinline)) void* AllocateAligned(std::size_t size, std::size_t align) {
    if (g_counting.load(std::memory_order_relaxed)) g_counted.fetch_add(1, std::memory_order_relaxed);
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}
__attribute__((noinline)) void Release(void* memory) noexcept { std::free(memory); }
}  // namespace

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = AllocateAligned(size, static_cast<std::size_t>(alignment))) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { Release(memory); }

namespace game::testing {
namespace {

// Counts the allocations of what runs while it lives.
class Counting {
public:
    Counting() : start_(g_counted.load()) { g_counting = true; }
    ~Counting() { g_counting = false; }
    long long Count() const { return g_counted.load() - start_; }

private:
    long long start_;
};

// Leaves the wallet's file out of the count: every gold gain still writes
// it at once, and making that write cheap (paced, without a copy) is the
// saving work's, not the frame's. The window is exactly the save service's
// handler: it opens after the wallet's other listeners of OnUpdated (this
// one is subscribed last) and closes after those of OnSaveData.
class WalletWritesLeftOut {
public:
    explicit WalletWritesLeftOut(WalletService& wallet) {
        connections_ += wallet.OnUpdated.Subscribe([this](const WalletData&) {
            resume_ = g_counting.load();
            g_counting = false;
        });
        connections_ += wallet.OnSaveData.Subscribe([this](ISavedData<WalletData>&) {
            g_counting = resume_;
            ++writes;
        });
    }

    int writes = 0;

private:
    bool resume_ = false;
    engine::ConnectionGroup connections_;
};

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
    WalletWritesLeftOut leftOut(*scene.session.wallet);
    const engine::LargeNumber goldBefore = scene.session.wallet->GetData().gold;
    std::vector<long long> perFrame(kFrames, 0);
    for (int i = 0; i < kFrames; ++i) {
        const Counting counting;
        scene.Frame();
        perFrame[static_cast<std::size_t>(i)] = counting.Count();
    }
    EXPECT_EQ(AllocatingFrames(perFrame), "") << "frame:allocations";
    // The frames did play: the wave paid gold, its texts rose.
    EXPECT_GT(leftOut.writes, 10);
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
    WalletWritesLeftOut leftOut(*scene.session.wallet);
    std::vector<long long> perFrame(kFrames, 0);
    const long long drawsBefore = renderer.draws;
    for (int i = 0; i < kFrames; ++i) {
        const Counting counting;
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

}  // namespace
}  // namespace game::testing

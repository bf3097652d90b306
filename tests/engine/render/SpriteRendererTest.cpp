#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteFillAmount.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

SpriteRef Picture(int w, int h, TextureId texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->region = {0, 0, w, h};
    return sprite;
}

TEST(SpriteRenderers, DrawAtTheirWorldPlaceInSortingOrder) {
    Engine engine;
    Scene& scene = engine.PersistentScene();
    Object& room = scene.Create<Object>("room");
    room.SetLocalPosition({1, 2, 0});
    room.SetLocalScale({2, 2});
    SpriteRenderer& front = room.AddChild<SpriteRenderer>("front");
    front.SetSprite(Picture(100, 50, 1));  // 1 x 0.5 world units
    front.SetLocalPosition({0.5f, 0, 0});
    front.SetSortingOrder(5);
    SpriteRenderer& back = scene.Create<SpriteRenderer>("back");
    back.SetSprite(Picture(10, 10, 2));
    back.SetSize({3, 3});
    SpriteRenderer& hidden = scene.Create<SpriteRenderer>("hidden");
    hidden.SetSprite(Picture(10, 10, 3));
    hidden.SetActive(false);

    const WorldView view{{1, 1}, 100};
    EXPECT_EQ(view.ToCanvas({1, 1}), (Vec2{540, 960}));
    EXPECT_EQ(view.ToWorld(view.ToCanvas({3, -2})), (Vec2{3, -2}));
    NullRenderer renderer{NullRenderer::Mode::Record};
    DrawSpriteRenderers(engine, renderer, view);
    ASSERT_EQ(renderer.Records().size(), 2u);
    EXPECT_EQ(renderer.Records()[0].texture, 2u);  // order 0 before order 5
    EXPECT_EQ(renderer.Records()[0].dest, (RectF{540 - 100 - 150, 960 + 100 - 150, 300, 300}));
    // World (2, 2), 2 x 1 units after the room's scale; y grows upwards.
    EXPECT_EQ(renderer.Records()[1].dest, (RectF{640 - 100, 860 - 50, 200, 100}));
}

// The draw walk passes by subtrees that hold no renderer; every way a
// renderer comes under a subtree that held none makes it drawn, in
// hierarchy order among equals.
TEST(SpriteRenderers, ARendererIsDrawnHoweverItCameUnderItsParents) {
    Engine engine;
    Scene& scene = engine.PersistentScene();
    Object& plain = scene.Create<Object>("plain");
    Object& deep = plain.AddChild<Object>("a").AddChild<Object>("b");
    // Added under a plain chain, two levels down.
    deep.AddChild<SpriteRenderer>("added").SetSprite(Picture(10, 10, 1));
    // Made as a root, then moved under another plain chain.
    Object& other = scene.Create<Object>("other");
    Object& holder = other.AddChild<Object>("holder");
    SpriteRenderer& moved = scene.Create<SpriteRenderer>("moved");
    moved.SetSprite(Picture(10, 10, 2));
    moved.SetParent(&holder);
    // A plain subtree holding a renderer, moved under a third plain root.
    Object& third = scene.Create<Object>("third");
    Object& carrier = scene.Create<Object>("carrier");
    carrier.AddChild<SpriteRenderer>("carried").SetSprite(Picture(10, 10, 3));
    carrier.SetParent(&third);
    // Under a switched-off parent: not drawn until it is switched on.
    Object& off = scene.Create<Object>("off");
    off.AddChild<SpriteRenderer>("waiting").SetSprite(Picture(10, 10, 4));
    off.SetActive(false);

    const WorldView view{{0, 0}, 100};
    auto drawn = [&] {
        NullRenderer renderer{NullRenderer::Mode::Record};
        DrawSpriteRenderers(engine, renderer, view);
        std::vector<TextureId> textures;
        for (const auto& record : renderer.Records()) textures.push_back(record.texture);
        return textures;
    };
    EXPECT_EQ(drawn(), (std::vector<TextureId>{1, 2, 3}));
    off.SetActive(true);
    EXPECT_EQ(drawn(), (std::vector<TextureId>{1, 2, 3, 4}));
}

TEST(SpriteRenderers, FillAmountWorksOnTheRenderersOwnMaterial) {
    Engine engine;
    Scene& scene = engine.PersistentScene();
    SpriteRenderer& ring = scene.Create<SpriteRenderer>("ring");
    auto shared = std::make_shared<Material>(std::string(kFillAmountShader));
    ring.SetSharedMaterial(shared);
    log::Capture capture;
    SpriteFillAmount& fill = ring.AddChild<SpriteFillAmount>(ring.GetHandle<SpriteRenderer>(), 0.3f);
    fill.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(ring.MaterialInstance()->GetFloat("_FillAmount"), 1.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_FillAmount"), 1.0f - 0.0f);  // default of the shared one, untouched
    fill.SetFillAmount(0.25f);
    EXPECT_FLOAT_EQ(ring.MaterialInstance()->GetFloat("_FillAmount"), 0.25f);
    EXPECT_TRUE(capture.Warnings().empty());

    SpriteRenderer& bare = scene.Create<SpriteRenderer>("bare");
    bare.AddChild<SpriteFillAmount>(bare.GetHandle<SpriteRenderer>(), 0.5f);
    EXPECT_EQ(capture.Warnings(), (std::vector<std::string>{"Fill amount material not found"}));
}

}  // namespace
}  // namespace engine::render

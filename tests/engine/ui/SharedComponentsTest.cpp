/*
 * Covers two helpers that attach to existing interface elements: one gives an image a dissolve
 * material, the other stores scroll positions and moves a scroll view's content to them. The
 * dissolve test follows a material from the shared template to the image's private copy, then
 * tries one that does not qualify. The scroll test lays out a view with tall content first, then
 * checks marker bookkeeping, indexes out of range and scrolling to an element. Scrolling writes
 * the content's anchored position, so screen rects follow after another refresh.
 */
#include "engine/log/Log.h"
#include "engine/ui/ImageDissolve.h"
#include "engine/ui/ScrollRectMarkers.h"
#include "UiFixture.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using SharedComponents = testing::UiFixture;

TEST_F(SharedComponents, ImageDissolveTakesOnlyADissolveMaterialAndPassesTheRawLevel) {
    Canvas& canvas = MakeCanvas();
    Image& image = canvas.AddChild<Image>("spirit");
    auto dissolve = std::make_shared<render::Material>(std::string(render::kDissolveShader));
    // Starts before the first effect is created, so the check at the end also shows that the
    // accepted material caused no warning.
    log::Capture capture;
    ImageDissolve& effect = image.AddChild<ImageDissolve>(image.GetHandle<Image>(), dissolve, 16, 8, 4.0f);
    EXPECT_TRUE(capture.Warnings().empty());
    ASSERT_NE(effect.MaterialInstance(), nullptr);
    EXPECT_NE(effect.MaterialInstance().get(), dissolve.get());  // a private copy
    EXPECT_EQ(image.GetMaterial(), effect.MaterialInstance());
    const auto noise = effect.MaterialInstance()->GetTexture("_NoiseTex");
    // The noise texture has the 16 by 8 size passed to the constructor.
    ASSERT_NE(noise, nullptr);
    EXPECT_EQ(noise->width, 16);
    EXPECT_EQ(noise->height, 8);

    effect.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(effect.FillAmount(), 1.0f);
    // The reported amount is held at 1, while the shader receives the 1.5 that was passed in.
    EXPECT_FLOAT_EQ(effect.MaterialInstance()->GetFloat("_Level"), 1.5f);
    EXPECT_FLOAT_EQ(dissolve->GetFloat("_Level"), 0.0f);  // the template is untouched

    // A material without the noise property is refused, with one warning.
    Image& plain = canvas.AddChild<Image>("plain");
    auto wrong = std::make_shared<render::Material>(std::string(render::kFillAmountShader));
    ImageDissolve& refused = plain.AddChild<ImageDissolve>(plain.GetHandle<Image>(), wrong);
    EXPECT_EQ(capture.Warnings(), (std::vector<std::string>{"Dissolve material not found"}));
    EXPECT_EQ(plain.GetMaterial(), nullptr);
    EXPECT_EQ(refused.MaterialInstance(), nullptr);
    // A null material is turned down through the return value. The warnings were compared before
    // this call, so the test says nothing about whether it logs.
    EXPECT_FALSE(refused.TrySetDissolveMaterial(nullptr));
}

TEST_F(SharedComponents, ScrollMarkersAndScrollTo) {
    Canvas& canvas = MakeCanvas();
    ScrollView& view = canvas.AddChild<ScrollView>("album");
    view.Place({0, 0}, {100, 200}, {500, 400}, {0, 0});
    RectTransform& content = view.AddChild<RectTransform>("pages");
    content.Place({0, 0}, {0, 0}, {500, 3000}, {0, 0});
    view.SetContent(content.GetHandle<RectTransform>());
    RectTransform& page = content.AddChild<RectTransform>("page 3");
    page.Place({0, 0}, {0, 1200}, {500, 400}, {0, 0});
    canvases.Refresh();

    ScrollRectMarkers& markers = view.AddChild<ScrollRectMarkers>(view.GetHandle<ScrollView>());
    EXPECT_EQ(markers.AddMarker({0, 0}), 0);
    // Negative y moves the content up, bringing what lies 800 px down to the top of the view.
    const int second = markers.AddMarker({0, -800}, {1, 0, 0, 1}, {0, 1, 0, 1});
    EXPECT_EQ(markers.GetMarkers()[0].outlineColor, (Color{1, 1, 1, 1}));
    EXPECT_EQ(markers.GetMarkers()[0].solidColor, (Color{1, 1, 1, 0}));
    EXPECT_EQ(markers.GetIndexOfMarker(markers.GetMarkers()[1]), second);
    // A marker that is not in the list gives -1.
    EXPECT_EQ(markers.GetIndexOfMarker({{9, 9}, {}, {}}), -1);

    markers.ScrollToMarker(second);
    EXPECT_EQ(content.GetAnchoredPosition(), (Vec2{0, -800}));
    markers.ScrollToMarker(2);  // equal to the count: nothing
    EXPECT_EQ(content.GetAnchoredPosition(), (Vec2{0, -800}));
    // An index past the end removes nothing.
    markers.RemoveMarker(5);
    EXPECT_EQ(markers.GetMarkers().size(), 2u);
    markers.ClearMarkers();
    EXPECT_TRUE(markers.GetMarkers().empty());

    // Undoes the marker's scroll, so that the -1200 below comes from ScrollTo alone.
    content.SetAnchoredPosition({0, 0});
    ScrollTo(view, page);
    // The page lies 1200 px down the content, so the content moves up by as much.
    EXPECT_EQ(content.GetAnchoredPosition(), (Vec2{0, -1200}));
    canvases.Refresh();
    EXPECT_FLOAT_EQ(page.Rect().y, view.Rect().y);
    // The position comes from the content, 200 - 1200 = -1000, and the size from the view, 500 by
    // 400, not the content's height of 3000.
    EXPECT_EQ(ScrollRectMarkers::GetScreenSpaceMarkerRect(view, content), (render::RectF{100, -1000, 500, 400}));
}

}  // namespace
}  // namespace engine::ui

/*
 * Start checks for a rectangle and a scene manager, then hands both to Apply, which writes the
 * anchors first and the size delta second.
 */
#include "foundation/safearea/NotchClient.h"

#include "engine/log/Log.h"

namespace game {

void NotchClient::Apply(NotchManager& manager, INotchRect& rect) const {
    if (isSetAnchors) {
        const NotchManager::Anchors anchors = manager.GetAnchors();
        rect.SetAnchors(anchors.first, anchors.second);
    }
    if (!addOffsetToSize) return;
    // The inset is added to the present size, on its own axis: UP with an inset of 80 turns (0,
    // 100) into (0, 180). A second Apply would therefore grow the rectangle again.
    engine::Vec2 size = rect.SizeDelta();
    switch (offsetType) {
        case EnOffsetType::UP:
            size.y += manager.GetUpOffset();
            break;
        case EnOffsetType::DOWN:
            size.y += manager.GetDownOffset();
            break;
        case EnOffsetType::LEFT:
            size.x += manager.GetLeftOffset();
            break;
        case EnOffsetType::RIGHT:
            size.x += manager.GetRightOffset();
            break;
    }
    rect.SetSizeDelta(size);
}

void NotchClient::Start() {
    // With both settings off, a missing rectangle or manager is no error, so this test precedes
    // the logging ones.
    if (!isSetAnchors && !addOffsetToSize) return;
    if (rect_ == nullptr) {
        engine::log::Error("Notch client \"" + Name() + "\": no rectangle to lay out");
        return;
    }
    NotchManager* manager = NotchManager::Instance();
    if (manager == nullptr) {
        engine::log::Error("Notch client \"" + Name() + "\": no notch manager in the scene");
        return;
    }
    Apply(*manager, *rect_);
}

}  // namespace game

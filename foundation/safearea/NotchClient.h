#pragma once

#include "engine/core/Object.h"
#include "foundation/safearea/NotchManager.h"
#include "foundation/safearea/NotchRect.h"

#include <memory>
#include <string>

namespace game {

// Lays out one UI rectangle for the safe area once, when it starts: stretches
// its anchors to the safe area, and/or grows it by one edge's inset so that a
// background reaches under the notch while its content stays clear.
class NotchClient : public engine::Object {
public:
    enum class EnOffsetType { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

    explicit NotchClient(std::shared_ptr<INotchRect> rect = nullptr, std::string name = "NotchClient")
        : Object(std::move(name)), rect_(std::move(rect)) {}

    void SetRect(std::shared_ptr<INotchRect> rect) { rect_ = std::move(rect); }

    bool isSetAnchors = true;
    bool addOffsetToSize = false;
    EnOffsetType offsetType = EnOffsetType::UP;

    // Applies the settings to a rectangle with the given manager's layout.
    void Apply(NotchManager& manager, INotchRect& rect) const;

protected:
    void Start() override;

private:
    std::shared_ptr<INotchRect> rect_;
};

}  // namespace game

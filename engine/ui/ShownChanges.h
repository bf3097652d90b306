#pragma once

#include <cstdint>

namespace engine::ui {

// A count that grows, with RectTransform::DrawOrderChanges, whenever an
// element inside a canvas, with no canvas of its own under it, is switched
// on or off: what the canvases draw changed, but not which canvases draw it.
std::uint64_t ShownChanges();
void NoteShownChange();

}  // namespace engine::ui

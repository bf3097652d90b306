#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class DebugLogManager;

// The console's overlay in the window: its latest log lines, the line being
// typed, and buttons for help, clearing and hiding. It is a child of the
// console, so it shows and hides with it.
class DebugConsoleView : public engine::ui::Canvas {
public:
    // How many log lines the overlay shows.
    static constexpr std::size_t kShownLines = 22;

    explicit DebugConsoleView(std::string name = "DebugConsoleView") : engine::ui::Canvas(std::move(name)) {}

    // Builds the overlay under the console.
    static DebugConsoleView& Build(DebugLogManager& console, const engine::art::SpriteLibrary* art);

    // The text the log area shows now.
    const std::string& ShownText() const { return shown_; }

protected:
    void LateUpdate(const engine::FrameTime& time) override;

private:
    engine::Handle<DebugLogManager> console_;
    engine::Handle<engine::ui::Text> log_;
    engine::Handle<engine::ui::Text> input_;
    std::vector<engine::Connection> connections_;
    std::string shown_;
    double caret_ = 0.0;
};

}  // namespace game

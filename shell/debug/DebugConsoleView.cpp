/*
 * Builds the console overlay from a panel, texts and buttons, then refreshes it each time
 * LateUpdate runs. Build adds the view as a child of the console and stores handles to the console
 * and to the two texts that change. LateUpdate pulls new messages into the console, rebuilds the
 * visible tail of the log and redraws the input line with a blinking caret. The view holds no log
 * of its own beyond the text last shown.
 */
#include "shell/debug/DebugConsoleView.h"

#include "shell/art/ArtIds.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/startup/ShellUi.h"

#include <cmath>

namespace game {

using namespace shell_ui;

DebugConsoleView& DebugConsoleView::Build(DebugLogManager& console, const engine::art::SpriteLibrary* art) {
    auto& view = console.AddChild<DebugConsoleView>();
    view.SetSortingOrder(32000);
    view.console_ = console.GetHandle<DebugLogManager>();

    auto& panel = AddImage(view, art, game::art::kWhite, {0.05f, 0.03f, 0.09f, 0.88f}, "Panel");
    panel.Place({0.5f, 0}, {0, 0}, {1080, 1060}, {0.5f, 0});
    panel.SetRaycastTarget(true);
    auto& title = AddText(panel, "Debug console", 40, {0.7f, 0.95f, 0.7f, 1}, engine::ui::HorizontalAlignment::Left,
                          "Title");
    title.Place({0, 0}, {24, 14}, {600, 56}, {0, 0});
    auto& log = AddText(panel, "", 28, {0.9f, 0.9f, 0.92f, 1}, engine::ui::HorizontalAlignment::Left, "Log");
    log.Place({0, 0}, {24, 80}, {1032, 820}, {0, 0});
    log.SetAlignment(engine::ui::HorizontalAlignment::Left, engine::ui::VerticalAlignment::Bottom);
    log.SetWordWrap(true);
    auto& input = AddText(panel, "> ", 34, {1, 0.95f, 0.6f, 1}, engine::ui::HorizontalAlignment::Left, "Input");
    input.Place({0, 0}, {24, 910}, {1032, 56}, {0, 0});

    struct ButtonSpec {
        const char* colour;
        const char* caption;
        float x;
    };
    const ButtonSpec buttons[] = {{"Blue", "help", 24}, {"Grey", "Clear", 290}, {"Red", "Hide", 556}};
    for (const ButtonSpec& entry : buttons) {
        auto& button = AddButton(panel, art, entry.colour, entry.caption, 36, std::string("Button-") + entry.caption);
        button.Place({0, 1}, {entry.x, -10}, {240, 70}, {0, 1});
        // The click handler outlives this loop, so it takes its own copies of the caption and the
        // console handle. The caption also selects the action below, so renaming a button means
        // changing both places.
        const std::string caption = entry.caption;
        engine::Handle<DebugLogManager> target = view.console_;
        view.connections_.push_back(button.OnClick().Subscribe([target, caption] {
            DebugLogManager* c = target.Get();
            if (c == nullptr) return;
            if (caption == "help") c->Execute("help");
            if (caption == "Clear") c->ClearLog();
            if (caption == "Hide") c->Hide();
        }));
    }
    view.log_ = log.GetHandle<engine::ui::Text>();
    view.input_ = input.GetHandle<engine::ui::Text>();
    return view;
}

void DebugConsoleView::LateUpdate(const engine::FrameTime& time) {
    DebugLogManager* console = console_.Get();
    if (console == nullptr) return;
    // Picks up messages logged since the last pump, so they show in this update. Pumping again
    // adds no duplicates, because PumpLog empties the capture.
    console->PumpLog();
    const auto& lines = console->LogLines();
    std::string text;
    // The sizes are unsigned, so 10 - 22 would wrap to a huge index; a short log starts at 0
    // instead. With 30 entries, first is 8 and entries 8 to 29 are shown.
    const std::size_t first = lines.size() > kShownLines ? lines.size() - kShownLines : 0;
    for (std::size_t i = first; i < lines.size(); ++i) {
        const auto& entry = lines[i];
        const char* mark = entry.level == engine::log::Level::Error ? "! " : entry.level == engine::log::Level::Warning ? "? " : "";
        // The cut is counted in bytes, and an entry with line breaks of its own takes up several
        // rows.
        text += mark + entry.message.substr(0, 160) + "\n";
    }
    // The text is handed over only when it differs from what was last shown.
    if (text != shown_) {
        shown_ = text;
        if (auto* log = log_.Get()) log->SetText(shown_);
    }
    caret_ += time.unscaledDeltaTime;
    if (auto* input = input_.Get()) {
        // The caret is on for the first half of each unit of caret_: 2.3 leaves 0.3 and shows it,
        // 2.7 leaves 0.7 and hides it.
        const bool caretOn = std::fmod(caret_, 1.0) < 0.5;
        input->SetText("> " + console->InputLine() + (caretOn ? "_" : ""));
    }
}

}  // namespace game

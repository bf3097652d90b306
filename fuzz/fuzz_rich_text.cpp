#include "engine/ui/RichText.h"
#include "fuzz/FuzzSupport.h"

// The rich-text markup of every label ("<b>", "<color=#FFD700>", "<size=40>"
// and so on) and the colour texts it holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::fuzz::Quiet();
    const std::string_view text = game::fuzz::Text(data, size);
    engine::ui::ParseRichText(text, 32.0f, false);
    engine::ui::ParseRichText(text, 0.0f, true);
    engine::ui::ParseColor(text);
    return 0;
}

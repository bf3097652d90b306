#include "engine/bignum/LargeNumber.h"
#include "engine/text/Culture.h"
#include "fuzz/FuzzSupport.h"

#include <string>

// Large numbers read back from their texts: whatever text reads as a number,
// the number's own texts (general and natural, in each culture) read back,
// and read back to numbers that write the same text again.
namespace {

using engine::LargeNumber;
using game::fuzz::Broken;

void ParsesBack(const LargeNumber& number, const engine::text::Culture& culture) {
    for (const bool natural : {false, true}) {
        const std::string once = natural ? number.ToNaturalString(culture) : number.ToString(culture);
        const std::optional<LargeNumber> again = LargeNumber::Parse(once, culture);
        if (!again) Broken("the number's own text \"" + once + "\" does not read back");
        const std::string twice = natural ? again->ToNaturalString(culture) : again->ToString(culture);
        if (twice != once) Broken("\"" + once + "\" reads back as \"" + twice + "\"");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::fuzz::Quiet();
    const std::string_view text = game::fuzz::Text(data, size);
    for (const engine::text::Culture* culture : {&engine::text::Culture::Invariant(), &engine::text::Culture::RuRu()}) {
        if (const std::optional<LargeNumber> number = LargeNumber::Parse(text, *culture)) ParsesBack(*number, *culture);
        LargeNumber::ParseExponentForm(text, *culture);
        LargeNumber::ParseMagnitudeForm(text, *culture);
    }
    return 0;
}

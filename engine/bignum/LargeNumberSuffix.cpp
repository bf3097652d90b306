/*
 * Converts between a magnitude and its suffix in both directions. Magnitudes 1 to 4 come from a
 * small table, and from 5 on the suffix is a base-26 number with a for 0, numbered after all
 * shorter letter suffixes. Both functions must use the same table and offsets to stay inverse to
 * each other.
 */
#include "engine/bignum/LargeNumberSuffix.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr const char* kNamedSuffixes[] = {"", "K", "M", "B", "T"};
constexpr int kFirstLetterMagnitude = 5;
constexpr int kLetters = 26;

}  // namespace

std::string MagnitudeSuffix(int magnitude) {
    if (magnitude <= 0) {
        return "";
    }
    if (magnitude < kFirstLetterMagnitude) {
        return kNamedSuffixes[magnitude];
    }
    // Index among the letter suffixes, all two-letter ones first, then the three-letter ones, ...
    std::int64_t index = magnitude - kFirstLetterMagnitude;
    std::size_t length = 2;
    std::int64_t count = kLetters * kLetters;
    // Skips whole blocks of shorter suffixes. Magnitude 681 has index 676, which uses up the
    // two-letter block and leaves 0 of three letters, "aaa".
    while (index >= count) {
        index -= count;
        ++length;
        count *= kLetters;
    }
    std::string suffix(length, 'a');
    // Fills from the last letter back: index 26 gives "ba".
    for (std::size_t i = length; i-- > 0;) {
        suffix[i] = static_cast<char>('a' + index % kLetters);
        index /= kLetters;
    }
    return suffix;
}

std::optional<int> MagnitudeOfSuffix(std::string_view suffix) {
    for (int magnitude = 0; magnitude < kFirstLetterMagnitude; ++magnitude) {
        if (suffix == kNamedSuffixes[magnitude]) {
            return magnitude;
        }
    }
    // Eight letters keep the index well inside 64 bits.
    if (suffix.size() < 2 || suffix.size() > 8) {
        return std::nullopt;
    }
    std::int64_t index = 0;
    for (char ch : suffix) {
        if (ch < 'a' || ch > 'z') {
            return std::nullopt;
        }
        index = index * kLetters + (ch - 'a');
    }
    std::int64_t count = kLetters * kLetters;
    // Adds back the shorter blocks: "aaa" is 0 + 676, and with the offset of 5 it names 681.
    for (std::size_t length = 2; length < suffix.size(); ++length) {
        index += count;
        count *= kLetters;
    }
    const std::int64_t magnitude = index + kFirstLetterMagnitude;
    if (magnitude > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(magnitude);
}

}  // namespace engine

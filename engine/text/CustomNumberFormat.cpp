// The custom number formats: digit placeholders, the decimal mark, grouping
// and scaling, percent and per mille, exponents, literals and sections.

#include "engine/text/NumberFormatShared.h"

#include <algorithm>
#include <cstddef>

namespace engine::text::detail {
namespace {

// Stands for "no '0' placeholder seen"; being no smaller than any decimalPos, it later turns into
// a minimum of 0 integer digits.
constexpr int kNoDigit = 0x7FFFFFFF;

// Matches the three UTF-8 bytes of the per mille sign; the casts matter where char is signed.
bool IsPerMille(std::string_view format, std::size_t i) {
    return i + 2 < format.size() && static_cast<unsigned char>(format[i]) == 0xE2 &&
           static_cast<unsigned char>(format[i + 1]) == 0x80 && static_cast<unsigned char>(format[i + 2]) == 0xB0;
}

// Where the section of that index (0 positive, 1 negative, 2 zero) begins;
// a missing or empty section falls back to the first.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) {
        return 0;
    }
    const std::size_t n = format.size();
    std::size_t src = 0;
    while (src < n) {
        const char ch = format[src++];
        switch (ch) {
            case '\'':
            case '"':
                // Quoted text is skipped whole, so a ';' inside it does not count as a section
                // break.
                while (src < n && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < n) {
                    ++src;
                }
                break;
            case ';':
                // In "0;(0);-" section 1 begins at index 2 and section 2 at index 6; in "0;;-"
                // section 1 is empty and gives 0.
                if (--section != 0) {
                    break;
                }
                if (src < n && format[src] != ';') {
                    return src;
                }
                return 0;
            default:
                break;
        }
    }
    return 0;
}

}  // namespace

// Works in two passes over the chosen section: the first counts placeholders and finds the
// scaling, then the number is rounded, and the second writes the text. The number is taken by
// value because scaling and rounding change it.
std::string FormatCustom(DecimalDigits number, std::string_view format, const Culture& culture) {
    const std::size_t n = format.size();
    // Reads past the end give '\0', so the exponent lookahead needs no bounds checks.
    auto at = [&](std::size_t i) { return i < n ? format[i] : '\0'; };

    std::size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = kNoDigit;
    int lastDigit = 0;
    bool scientific = false;
    bool thousandSeps = false;
    // Runs a second time only when rounding turns the number into zero and the zero section
    // differs; all counts start afresh because they belong to one section.
    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = kNoDigit;
        lastDigit = 0;
        scientific = false;
        thousandSeps = false;
        int thousandPos = -1;
        int thousandCount = 0;
        int scaleAdjust = 0;
        std::size_t src = section;
        while (src < n && format[src] != ';') {
            const char ch = format[src++];
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    if (firstDigit == kNoDigit) {
                        // Placeholders before the first '0'. For "#,##0.00" the scan ends with
                        // firstDigit 3, decimalPos 4, lastDigit 6 and digitCount 6.
                        firstDigit = digitCount;
                    }
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) {
                        decimalPos = digitCount;
                    }
                    break;
                case ',':
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            // Adjacent commas at one digit position add up, each a possible
                            // division by 1000.
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            // A further digit followed the earlier comma, so that one was for
                            // grouping and a new run starts here.
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < n && format[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < n) {
                        ++src;
                    }
                    break;
                case 'E':
                case 'e':
                    // An 'E' counts as an exponent only when a '0' follows, directly or after one
                    // sign; otherwise it is plain text.
                    if (at(src) == '0' || ((at(src) == '+' || at(src) == '-') && at(src + 1) == '0')) {
                        ++src;
                        while (at(src) == '0') {
                            ++src;
                        }
                        scientific = true;
                    }
                    break;
                default:
                    if (IsPerMille(format, src - 1)) {
                        scaleAdjust += 3;
                        src += 2;
                    }
                    break;
            }
        }
        if (decimalPos < 0) {
            decimalPos = digitCount;
        }
        if (thousandPos >= 0) {
            // Commas right before the decimal mark scale instead of grouping: "0,," lowers the
            // scale by 6, so 1234567 prints as "1".
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!number.IsZero()) {
            number.scale += scaleAdjust;
            // Digits to keep: all placeholders in scientific form, otherwise integer digits plus
            // decimal placeholders. For 0.256 with "0%" the scale goes from 0 to 2, keep is 2 + 1
            // - 1 = 2, and the result is "26%".
            const int keep = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundDigits(number, keep);
            if (number.IsZero()) {
                // -0.001 with "0.00;(0.00);none" rounds to zero, so it moves from the negative
                // section to the zero section.
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            number.scale = 0;
        }
        break;
    }

    // From here both values count from the decimal mark: firstDigit is the least number of integer
    // digits, lastDigit minus the least number of decimals. "000.00" gives 3 and -2.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0;
    int adjust = 0;
    if (scientific) {
        digPos = decimalPos;
    } else {
        digPos = std::max(number.scale, decimalPos);
        // Positive means more integer digits than placeholders, negative means placeholders with
        // no digit of their own. 1234 with "0" gives 3, and 5 with "000" gives -2.
        adjust = number.scale - decimalPos;
    }

    // Digit positions (counted from the decimal mark) after which a group
    // separator follows, largest last.
    std::vector<int> separators;
    if (thousandSeps && !culture.groupSeparator.empty() && !culture.groupSizes.empty()) {
        const auto& sizes = culture.groupSizes;
        std::size_t sizeIndex = 0;
        int groupSize = std::max(0, sizes[0]);
        int total = groupSize;
        // A negative adjust is taken off so that unfilled '#' positions get no separators; zeros
        // forced by '0' still count through firstDigit.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        // 1234567 with sizes {3} gives 3 and 6, and 12345678 with sizes {3, 2} gives 3, 5 and 7. A
        // size of 0 ends the loop.
        while (numDigits > total && groupSize > 0) {
            separators.push_back(total);
            if (sizeIndex + 1 < sizes.size()) {
                groupSize = std::max(0, sizes[++sizeIndex]);
            }
            total += groupSize;
        }
    }
    int separatorIndex = static_cast<int>(separators.size()) - 1;

    const auto& dig = number.digits;
    std::size_t cur = 0;
    std::string out;
    auto separatorAfterDigit = [&] {
        // Must run before digPos is lowered: with separators 3 and 6, the digit at position 7 is
        // followed by the first separator.
        if (separatorIndex >= 0 && digPos > 1 && digPos == separators[static_cast<std::size_t>(separatorIndex)] + 1) {
            out += culture.groupSeparator;
            --separatorIndex;
        }
    };
    bool decimalWritten = false;
    std::size_t src = section;
    while (src < n && format[src] != ';') {
        const char ch = format[src++];
        // Surplus integer digits go out before the first placeholder or mark, so none are lost:
        // 1234 with "0" writes 123 here and 4 at the placeholder. Including '.' makes ".0" give
        // "1234.0".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += cur < dig.size() ? dig[cur++] : '0';
                separatorAfterDigit();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char digit = '\0';
                if (adjust < 0) {
                    ++adjust;
                    // 5 with "000" gets two zeros here and prints "005", while "#00" prints "05".
                    // Positions after the mark are 0 or less, so their leading zeros are always
                    // written, as in ".05" for 0.05 with "#.##".
                    digit = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, zeros continue only up to the last '0' placeholder:
                    // 1.5 is "1.50" with "0.00" but "1.5" with "0.##".
                    digit = cur < dig.size() ? dig[cur++] : (digPos > lastDigit ? '0' : '\0');
                }
                if (digit != '\0') {
                    out += digit;
                    separatorAfterDigit();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) {
                    break;
                }
                // The mark needs a '0' after it or digits left for a '#', so 5 with "0.##" prints
                // "5" with no trailing mark.
                if (lastDigit < 0 || (decimalPos < digitCount && cur < dig.size())) {
                    out += culture.decimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%':
                out += culture.percentSymbol;
                break;
            // Commas took effect in the first pass and print nothing themselves.
            case ',':
                break;
            case '\'':
            case '"':
                while (src < n && format[src] != ch) {
                    out += format[src++];
                }
                if (src < n) {
                    ++src;
                }
                break;
            case '\\':
                if (src < n) {
                    out += format[src++];
                }
                break;
            case 'E':
            case 'e': {
                if (!scientific) {
                    out += ch;
                    if (at(src) == '+' || at(src) == '-') {
                        out += format[src++];
                    }
                    while (at(src) == '0') {
                        out += format[src++];
                    }
                    break;
                }
                bool positiveSign = false;
                int minDigits = 0;
                if (at(src) == '0') {
                    minDigits = 1;
                } else if (at(src) == '+' && at(src + 1) == '0') {
                    positiveSign = true;
                } else if (!(at(src) == '-' && at(src + 1) == '0')) {
                    out += ch;
                    break;
                }
                // The increment steps over the first zero, already counted, or over the sign, so
                // "E00" and "E+00" both give minDigits 2.
                while (++src < n && format[src] == '0') {
                    ++minDigits;
                }
                minDigits = std::min(minDigits, 10);
                // 12345 with "0.00E+00" keeps the digits 123 at scale 5 with decimalPos 1, so the
                // exponent is 4.
                AppendExponent(out, number.IsZero() ? 0 : number.scale - decimalPos, ch, minDigits, positiveSign, culture);
                // Only one exponent is written; a later 'E' in the section is copied as text.
                scientific = false;
                break;
            }
            default:
                if (IsPerMille(format, src - 1)) {
                    out += culture.perMilleSymbol;
                    src += 2;
                } else {
                    out += ch;
                }
                break;
        }
    }
    // A separate negative section carries its own marking, so -5 with "0;(0)" is "(5)". In the
    // first section the sign goes before any literal, and a number rounded to zero gets none.
    if (number.negative && section == 0 && !number.IsZero()) {
        out.insert(0, culture.negativeSign);
    }
    return out;
}

}  // namespace engine::text::detail

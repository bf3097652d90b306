/*
 * Turns a rich text into placed runs and lines in two passes. The first cuts the parsed tokens
 * into measured pieces; the second groups the pieces into words and feeds them to a LineBuilder,
 * which places a line's runs when the line is closed. Horizontal alignment comes last, since it
 * may need the widest line. The pieces point into the scratch tokens, so these must stay untouched
 * until the runs have copied their texts.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine::ui {
namespace {

// A piece that cannot be broken further, except a text piece between its
// characters.
struct Piece {
    // A Space ends a word, while a Gap is part of one and moves with it; a Break has no width and
    // only closes the line.
    enum class Kind { Text, Space, Sprite, Gap, Break };
    Kind kind = Kind::Text;
    std::string_view text;  // in the parsed tokens
    render::SpriteRef sprite;
    RichStyle style;
    float width = 0.0f;
};

// Steps over one UTF-8 character: the byte at i and the continuation bytes (10xxxxxx) after it. In
// a text that starts with the two bytes C3 A9, index 0 gives 2. i must be below s.size(), which
// keeps the result from passing the end.
std::size_t NextCodePoint(std::string_view s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Both the width of a sprite's piece and the box of its run are made from this height, which keeps
// the proportions.
float SpriteHeight(const render::IFontMetrics& metrics, const RichStyle& style) {
    return (metrics.Ascent(style.size, style.bold) + metrics.Descent(style.size, style.bold)) * 0.92f;
}

// What a layout works in, kept from one text to the next so that laying a
// text out again takes no allocation.
struct Scratch {
    std::vector<RichToken> tokens;
    std::vector<Piece> pieces;
    std::vector<std::pair<Piece, float>> line;
    std::string spaces;
};

Scratch& LayoutScratch() {
    // One scratch per thread, so layouts on different threads do not share these lists. A layout
    // begun inside another on the same thread would overwrite its pieces.
    static thread_local Scratch scratch;
    return scratch;
}

// The next run of the layout, made in place (a run already there keeps the
// room of its text).
PlacedRun& NextRun(TextLayout& out, std::size_t& count) {
    // count is the number of runs this layout uses; out.runs may hold more from the last one. A
    // returned run is valid only until the next call, which may move the list.
    if (count == out.runs.size()) {
        // Room for a few runs at once, rather than one by one.
        if (out.runs.capacity() == out.runs.size()) out.runs.reserve(std::max<std::size_t>(4, out.runs.size() * 2));
        PlacedRun& added = out.runs.emplace_back();
        if (!out.spareTexts.empty()) {
            added.text = std::move(out.spareTexts.back());
            out.spareTexts.pop_back();
        }
    }
    PlacedRun& run = out.runs[count++];
    // The text is moved out first because assigning a fresh PlacedRun would drop its buffer. The
    // reset clears colour, sprite and the other values of the last layout.
    std::string text = std::move(run.text);
    text.clear();
    run = PlacedRun{};
    run.text = std::move(text);
    return run;
}

class LineBuilder {
public:
    LineBuilder(const TextLayoutSettings& settings, const render::IFontMetrics& metrics, TextLayout& out,
                std::vector<std::pair<Piece, float>>& pieces)
        : settings_(settings), metrics_(metrics), out_(out), pieces_(pieces) {
        pieces_.clear();
    }

    float Width() const { return x_; }
    bool Empty() const { return pieces_.empty(); }

    // contentWidth_ stops at the last piece that is not a space. After a word of 50, a space of
    // 10, a word of 40 and another space of 10, x_ is 110 and contentWidth_ is 100.
    void Add(const Piece& piece) {
        pieces_.push_back({piece, x_});
        x_ += piece.width;
        if (piece.kind != Piece::Kind::Space) contentWidth_ = x_;
    }

    // Closes the line; an empty line still takes the height of its style.
    void Finish(const RichStyle& emptyStyle) {
        float ascent = 0.0f;
        float descent = 0.0f;
        float height = 0.0f;
        auto account = [&](const RichStyle& s) {
            ascent = std::max(ascent, metrics_.Ascent(s.size, s.bold));
            descent = std::max(descent, metrics_.Descent(s.size, s.bold));
            height = std::max(height, metrics_.LineHeight(s.size, s.bold));
        };
        for (const auto& [piece, x] : pieces_) account(piece.style);
        if (pieces_.empty()) account(emptyStyle);
        // The largest ascent and descent may come from different styles, so together they can
        // exceed the line height of each.
        height = std::max(height, ascent + descent);
        TextLine line;
        line.top = top_;
        line.baseline = top_ + ascent;
        // Spacing scales the step to the next line, not the baseline in this one: with top 40,
        // ascent 30, height 50 and spacing 1.2 the baseline is 70 and the next top 100.
        line.height = height * settings_.lineSpacing;
        line.width = contentWidth_;
        const int lineIndex = static_cast<int>(out_.lines.size());
        // Spaces and gaps make no run; they show only in the x of the pieces after them.
        for (const auto& [piece, x] : pieces_) {
            if (piece.kind == Piece::Kind::Text) {
                PlacedRun& run = NextRun(out_, runs_);
                run.kind = PlacedRun::Kind::Text;
                run.text.assign(piece.text);
                run.size = piece.style.size;
                run.bold = piece.style.bold;
                run.color = piece.style.color;
                run.line = lineIndex;
                const float a = metrics_.Ascent(piece.style.size, piece.style.bold);
                const float d = metrics_.Descent(piece.style.size, piece.style.bold);
                // A positive voffset raises the run, as y grows downwards; the line's height does
                // not take it into account.
                run.box = {x, line.baseline - a - piece.style.voffset, piece.width, a + d};
            } else if (piece.kind == Piece::Kind::Sprite && piece.sprite) {
                PlacedRun& run = NextRun(out_, runs_);
                run.kind = PlacedRun::Kind::Sprite;
                run.sprite = piece.sprite;
                run.size = piece.style.size;
                run.line = lineIndex;
                const float h = SpriteHeight(metrics_, piece.style);
                // The picture reaches 80% of the descent below the baseline. With ascent 30 and
                // descent 10 it is 36.8 high, from 28.8 above the baseline to 8 below.
                const float bottom = line.baseline + metrics_.Descent(piece.style.size, piece.style.bold) * 0.8f;
                run.box = {x, bottom - h - piece.style.voffset, piece.width, h};
            }
        }
        out_.lines.push_back(line);
        top_ += line.height;
        pieces_.clear();
        x_ = 0.0f;
        contentWidth_ = 0.0f;
    }

    float Top() const { return top_; }
    // The runs made so far.
    std::size_t Runs() const { return runs_; }

private:
    const TextLayoutSettings& settings_;
    const render::IFontMetrics& metrics_;
    TextLayout& out_;
    std::vector<std::pair<Piece, float>>& pieces_;
    std::size_t runs_ = 0;
    float x_ = 0.0f;
    float contentWidth_ = 0.0f;
    float top_ = 0.0f;
};

}  // namespace

TextLayout LayoutRichText(std::string_view richText, const TextLayoutSettings& settings,
                          const render::IFontMetrics& metrics, const render::SpriteAsset* sprites) {
    TextLayout out;
    LayoutRichText(richText, settings, metrics, sprites, out);
    return out;
}

void LayoutRichText(std::string_view richText, const TextLayoutSettings& settings, const render::IFontMetrics& metrics,
                    const render::SpriteAsset* sprites, TextLayout& out) {
    Scratch& scratch = LayoutScratch();
    // out.runs is left as it is: NextRun overwrites its entries in place and the surplus is cut
    // off at the end.
    out.lines.clear();
    out.missingSprites.clear();
    out.brokeWord = false;
    out.size = {};
    const std::size_t tokenCount = ParseRichText(richText, settings.fontSize, settings.bold, scratch.tokens);

    // Tokens to pieces: text split at spaces, sprites resolved and measured.
    std::vector<Piece>& pieces = scratch.pieces;
    pieces.clear();
    for (std::size_t t = 0; t < tokenCount; ++t) {
        const RichToken& token = scratch.tokens[t];
        switch (token.kind) {
            case RichToken::Kind::Text: {
                std::size_t i = 0;
                const std::string_view s = token.text;
                while (i < s.size()) {
                    // Blanks and other characters alternate: "ab  c" gives the pieces "ab", "  "
                    // and "c".
                    const bool space = s[i] == ' ' || s[i] == '\t';
                    std::size_t end = i;
                    while (end < s.size() && ((s[end] == ' ' || s[end] == '\t') == space)) ++end;
                    Piece piece;
                    piece.kind = space ? Piece::Kind::Space : Piece::Kind::Text;
                    piece.text = s.substr(i, end - i);
                    piece.style = token.style;
                    if (space && piece.text.find('\t') != std::string_view::npos) {
                        // Tabs are measured as the spaces they stand for.
                        scratch.spaces.assign(piece.text.size(), ' ');
                        // One blank for each character, so a tab is as wide as one space.
                        piece.width = metrics.MeasureWidth(scratch.spaces, token.style.size, token.style.bold);
                    } else {
                        piece.width = metrics.MeasureWidth(piece.text, token.style.size, token.style.bold);
                    }
                    pieces.push_back(std::move(piece));
                    i = end;
                }
                break;
            }
            case RichToken::Kind::Sprite: {
                Piece piece;
                piece.kind = Piece::Kind::Sprite;
                piece.style = token.style;
                if (sprites != nullptr) {
                    piece.sprite = token.spriteIndex >= 0 ? sprites->ByIndex(token.spriteIndex)
                                                          : sprites->ByName(token.spriteName);
                }
                if (!piece.sprite) {
                    // A missing sprite leaves no piece and so takes no width; the text around it
                    // closes up.
                    out.missingSprites.push_back(token.spriteIndex >= 0 ? std::to_string(token.spriteIndex)
                                                                        : token.spriteName);
                    break;
                }
                piece.width = SpriteHeight(metrics, token.style) * piece.sprite->Aspect();
                pieces.push_back(std::move(piece));
                break;
            }
            case RichToken::Kind::Space: {
                Piece piece;
                piece.kind = Piece::Kind::Gap;
                piece.style = token.style;
                piece.width = token.amount;
                pieces.push_back(std::move(piece));
                break;
            }
            case RichToken::Kind::LineBreak: {
                Piece piece;
                piece.kind = Piece::Kind::Break;
                piece.style = token.style;
                pieces.push_back(std::move(piece));
                break;
            }
        }
    }

    const bool limited = settings.wrap && settings.maxWidth > 0.0f;
    const float limit = settings.maxWidth;
    LineBuilder line(settings, metrics, out, scratch.line);
    // Gives the single line of an empty text its height.
    RichStyle lastStyle;
    lastStyle.size = settings.fontSize;
    lastStyle.bold = settings.bold;

    std::size_t i = 0;
    while (i < pieces.size()) {
        const Piece& piece = pieces[i];
        if (piece.kind == Piece::Kind::Break) {
            line.Finish(piece.style);
            lastStyle = piece.style;
            ++i;
            continue;
        }
        // Spaces are added without a look at the limit, but they count in Width() and so can push
        // the next word over.
        if (piece.kind == Piece::Kind::Space) {
            // Spaces at the start of a wrapped line are dropped; those at the
            // very start of the text or after a line break are kept.
            if (!(line.Empty() && !out.lines.empty() && i > 0 && pieces[i - 1].kind != Piece::Kind::Break)) {
                line.Add(piece);
            }
            lastStyle = piece.style;
            ++i;
            continue;
        }
        // A word: the run of pieces up to the next space or break.
        std::size_t end = i;
        float wordWidth = 0.0f;
        while (end < pieces.size() && pieces[end].kind != Piece::Kind::Space && pieces[end].kind != Piece::Kind::Break) {
            wordWidth += pieces[end].width;
            ++end;
        }
        // The 0.01 absorbs rounding in the summed widths. At a limit of 100, 70 used and a word of
        // 35 make 105, so the line closes first. On an empty line the word stays and is broken
        // below if it is too wide.
        if (limited && !line.Empty() && line.Width() + wordWidth > limit + 0.01f) {
            line.Finish(lastStyle);
        }
        for (std::size_t k = i; k < end; ++k) {
            const Piece& part = pieces[k];
            lastStyle = part.style;
            if (!limited || line.Width() + part.width <= limit + 0.01f) {
                line.Add(part);
                continue;
            }
            if (part.kind != Piece::Kind::Text) {
                // A sprite or a gap that does not fit goes to the next line.
                if (!line.Empty()) line.Finish(part.style);
                // Added even when it is wider than a whole line, since it cannot be cut.
                line.Add(part);
                continue;
            }
            // Break a word that is wider than a line between characters.
            std::string_view rest = part.text;
            // Each turn takes the longest prefix that still fits, measured as a whole. At a limit
            // of 100 and characters of 30, "abcdefg" on an empty line becomes "abc", "def" and
            // "g".
            while (!rest.empty()) {
                std::size_t cut = 0;
                std::size_t next = NextCodePoint(rest, 0);
                while (next <= rest.size() &&
                       line.Width() + metrics.MeasureWidth(rest.substr(0, next), part.style.size, part.style.bold) <=
                           limit + 0.01f) {
                    cut = next;
                    // Stops here because NextCodePoint must not be asked to step from the end of
                    // the text.
                    if (next == rest.size()) break;
                    next = NextCodePoint(rest, next);
                }
                if (cut == 0) {
                    if (!line.Empty()) {
                        line.Finish(part.style);
                        // Nothing fits behind what is already there, so the same rest is tried
                        // again on a fresh line.
                        continue;
                    }
                    cut = NextCodePoint(rest, 0);  // at least one character a line
                }
                Piece head = part;
                head.text = rest.substr(0, cut);
                head.width = metrics.MeasureWidth(head.text, part.style.size, part.style.bold);
                line.Add(head);
                rest.remove_prefix(cut);
                // The last part leaves its line open for whatever follows the word.
                if (!rest.empty()) {
                    line.Finish(part.style);
                    out.brokeWord = true;
                }
            }
        }
        i = end;
    }
    // Closed even when empty, so an empty text has one line and a text that ends in a break gets a
    // blank one after it.
    line.Finish(lastStyle);
    // The runs past this layout's keep the room of their texts for a later one.
    for (std::size_t i = line.Runs(); i < out.runs.size(); ++i) {
        std::string& text = out.runs[i].text;
        text.clear();
        // A text short enough to live inside the string object has no buffer worth keeping.
        if (text.capacity() > std::string().capacity()) out.spareTexts.push_back(std::move(text));
    }
    out.runs.resize(line.Runs());

    float widest = 0.0f;
    for (const TextLine& l : out.lines) widest = std::max(widest, l.width);
    const float box = settings.maxWidth > 0.0f ? settings.maxWidth : widest;
    for (PlacedRun& run : out.runs) {
        const TextLine& l = out.lines[static_cast<std::size_t>(run.line)];
        float shift = 0.0f;
        // In a box of 200 a line of 120 shifts by 40 when centred and by 80 when right-aligned; a
        // line wider than the box gets a negative shift.
        if (settings.alignment == HorizontalAlignment::Center) shift = (box - l.width) * 0.5f;
        if (settings.alignment == HorizontalAlignment::Right) shift = box - l.width;
        run.box.x += shift;
    }
    out.size = {widest, line.Top()};
}

}  // namespace engine::ui

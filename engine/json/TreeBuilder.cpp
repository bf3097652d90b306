/*
 * Turns the parser's event stream into a finished Json value without recursion. BuildTree hands a
 * builder to the parser; scalars go into the innermost open frame, or become the root when none is
 * open. Closing a container makes it from its frame's collected members and adds it to the parent
 * in the same way, so values are completed from the inside out. A parse error ends the run, and
 * its message is returned in place of a tree.
 */
#include "engine/json/TreeBuilder.h"

#include <unordered_map>
#include <utility>

namespace engine::json {
namespace {

// The parser's events gathered into the tree. Each open array or object
// collects its members in a list kept from one container to the next, so
// that the lists stop growing after the first few containers.
class TreeBuilder {
public:
    using Integer = Json::number_integer_t;
    using Unsigned = Json::number_unsigned_t;
    using Float = Json::number_float_t;
    using Text = Json::string_t;

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Integer value) { return Add(Json(value)); }
    bool number_unsigned(Unsigned value) { return Add(Json(value)); }
    bool number_float(Float value, const Text&) { return Add(Json(value)); }
    bool string(Text& value) { return Add(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(true); }
    bool key(Text& name) {
        // The field's value is added later, after any nested container has closed, so keys[i] and
        // values[i] belong together once the object ends.
        frames_[depth_ - 1].keys.push_back(std::move(name));
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        // Returning false stops the parser, which makes BuildTree give nothing.
        return false;
    }

    Json TakeRoot() { return std::move(root_); }
    const std::string& Error() const { return error_; }

private:
    struct Frame {
        bool object = false;
        std::vector<Json> values;
        std::vector<Text> keys;
    };

    bool Add(Json&& value) {
        if (depth_ == 0) {
            root_ = std::move(value);
        } else {
            frames_[depth_ - 1].values.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool object) {
        // Frames past depth_ are kept for reuse: [[1],[2]] needs two frames, as both inner arrays
        // use the second. Growing may move the frames, so the reference is taken afterwards.
        if (depth_ == frames_.size()) frames_.emplace_back();
        Frame& frame = frames_[depth_++];
        frame.object = object;
        frame.values.clear();
        frame.keys.clear();
        return true;
    }

    bool Close() {
        Frame& frame = frames_[depth_ - 1];
        Json made = frame.object ? MakeObject(frame) : MakeArray(frame);
        frame.values.clear();
        frame.keys.clear();
        // Lowered before Add, so that the container lands in its parent, or in root_ when it was
        // the outermost.
        --depth_;
        return Add(std::move(made));
    }

    static Json MakeArray(Frame& frame) {
        Json made(Json::value_t::array);
        Json::array_t& items = made.get_ref<Json::array_t&>();
        items.reserve(frame.values.size());
        for (Json& value : frame.values) items.push_back(std::move(value));
        return made;
    }

    Json MakeObject(Frame& frame) {
        Json made(Json::value_t::object);
        Json::object_t& members = made.get_ref<Json::object_t&>();
        const std::size_t count = frame.values.size();
        members.reserve(count);
        // A key given again replaces the value and keeps the first place.
        constexpr std::size_t kScannedMembers = 16;
        // A few members are compared directly, which spares the hash table: at most 120
        // comparisons for 16 distinct keys.
        if (count <= kScannedMembers) {
            for (std::size_t i = 0; i < count; ++i) {
                bool replaced = false;
                for (auto& member : members) {
                    if (member.first == frame.keys[i]) {
                        member.second = std::move(frame.values[i]);
                        replaced = true;
                        break;
                    }
                }
                if (!replaced) members.emplace_back(std::move(frame.keys[i]), std::move(frame.values[i]));
            }
            return made;
        }
        // The map's keys are views into the key list of one object, so entries never carry over to
        // the next.
        places_.clear();
        for (std::size_t i = 0; i < count; ++i) {
            // The place is the member's index before it is added. For keys a, b, a the third finds
            // place 0 and replaces that value, leaving two members.
            const auto [at, fresh] = places_.try_emplace(frame.keys[i], members.size());
            if (fresh) {
                // The key is copied, since moving it out would change the text that the view in
                // places_ looks at.
                members.emplace_back(frame.keys[i], std::move(frame.values[i]));
            } else {
                (members.begin() + static_cast<std::ptrdiff_t>(at->second))->second = std::move(frame.values[i]);
            }
        }
        return made;
    }

    std::vector<Frame> frames_;
    std::size_t depth_ = 0;
    std::unordered_map<std::string_view, std::size_t> places_;
    Json root_;
    std::string error_;
};

}  // namespace

std::optional<Json> BuildTree(std::string_view text, std::string* error) {
    TreeBuilder builder;
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!parsed) {
        if (error != nullptr) *error = builder.Error();
        return std::nullopt;
    }
    return builder.TakeRoot();
}

}  // namespace engine::json

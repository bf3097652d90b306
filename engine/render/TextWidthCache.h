#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::render {

// The measured widths of texts by their key, in room taken once: the keys'
// characters in one block, the entries in a table of fixed size. A text
// seen for the first time is stored without allocating, so a frame that
// shows a new number measures it without touching the heap. When the block
// or the table is full, every width is forgotten and measured again.
class TextWidthCache {
public:
    // Room for `capacity` widths whose keys hold `keyBytes` characters in all.
    TextWidthCache(std::size_t capacity, std::size_t keyBytes);

    std::optional<float> Find(std::string_view key) const;
    void Insert(std::string_view key, float width);
    std::size_t Size() const { return size_; }
    void Clear();

private:
    // An entry of length 0 is free: no key is empty.
    struct Entry {
        std::uint32_t hash = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        float width = 0.0f;
    };

    std::size_t SlotOf(std::string_view key, std::uint32_t hash) const;

    std::size_t capacity_;
    std::vector<Entry> entries_;
    // The keys' characters, one after another. The block is not cleared
    // when it is taken, so only the part the keys fill is ever brought into
    // memory.
    std::unique_ptr<char[]> keys_;
    std::size_t keyBytes_;
    std::size_t keysUsed_ = 0;
    std::size_t size_ = 0;
};

}  // namespace engine::render

#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace engine::io {

// A file's bytes mapped read-only into memory. Only the pages read are
// brought in, and they are the page cache's own: a large file read in a
// few places (a font) costs what is read of it, not its size. A file that
// cannot be opened or mapped, or is empty, maps to no bytes.
class MappedFile {
public:
    MappedFile() = default;
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const unsigned char> Bytes() const { return {data_, size_}; }
    bool Empty() const { return size_ == 0; }

private:
    void Unmap();

    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace engine::io

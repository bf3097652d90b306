/*
 * Maps a regular file into memory and owns that mapping: the constructor sets a pointer and a size
 * together, a move hands both over, and Unmap gives them back. A null pointer with size zero means
 * no mapping, and a constructor that fails leaves exactly that, without logging.
 */
#include "engine/io/MappedFile.h"

#include "engine/io/Descriptors.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <utility>

namespace engine::io {

MappedFile::MappedFile(const std::filesystem::path& path) {
    const int fd = descriptors::OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    // mmap rejects a length of zero, so an empty file must not reach it.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        const auto size = static_cast<std::size_t>(info.st_size);
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped != MAP_FAILED) {
            data_ = static_cast<const unsigned char*>(mapped);
            size_ = size;
        }
    }
    // The mapping stays valid once its descriptor is closed.
    ::close(fd);
}

MappedFile::~MappedFile() { Unmap(); }

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Without this test a self-move would unmap the very bytes it is meant to keep.
    if (this != &other) {
        Unmap();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void MappedFile::Unmap() {
    if (data_ != nullptr) ::munmap(const_cast<unsigned char*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace engine::io

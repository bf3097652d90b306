#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <string_view>

// The steps of a file write on a descriptor, each resumed after an
// interruption, as the atomic writes and the commits take them.
namespace engine::io::descriptors {

// Opens a path, retried after an interruption; -1 with errno on failure.
inline int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes every byte, resuming after partial writes and interruptions.
// Returns 0, or the errno of the failure.
inline int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size(), SSIZE_MAX);
        const ssize_t written = ::write(fd, bytes.data(), chunk);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Returns 0, or the errno of the failure.
inline int SyncRetrying(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// Closing after an interruption leaves the descriptor closed on Linux, so it
// is not retried. Returns 0, or the errno of the failure.
inline int CloseOnce(int fd) {
    if (::close(fd) == 0 || errno == EINTR) return 0;
    return errno;
}

}  // namespace engine::io::descriptors

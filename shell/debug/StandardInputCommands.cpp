/*
 * Gathers bytes from a descriptor into lines and passes each non-empty one to a callback. Tick
 * polls without waiting and gives what it reads to Feed, which keeps an unfinished line in
 * pending_ until its line break arrives, perhaps in a later frame.
 */
#include "shell/debug/StandardInputCommands.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace game {
namespace {

// The longest line kept; a longer one is cut there.
constexpr std::size_t kMaxLineLength = 4096;

}  // namespace

StandardInputCommands::StandardInputCommands(std::function<void(std::string_view)> runCommand, int fileDescriptor)
    : runCommand_(std::move(runCommand)), fd_(fileDescriptor) {}

void StandardInputCommands::Feed(std::string_view chunk) {
    for (char c : chunk) {
        if (c == '\n') {
            std::string line;
            line.swap(pending_);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && runCommand_) runCommand_(line);
        } else if (pending_.size() < kMaxLineLength) {
            pending_ += c;
        }
    }
}

void StandardInputCommands::Tick(const engine::FrameTime&) {
    if (closed_ || fd_ < 0) return;
    char buffer[1024];
    // Caps one frame at 16 reads of 1024 bytes, so a steady flood of input cannot hold up the
    // frame.
    for (int reads = 0; reads < 16; ++reads) {
        pollfd request{fd_, POLLIN, 0};
        const int ready = ::poll(&request, 1, 0);
        if (ready <= 0) {
            if (ready < 0 && errno != EINTR) closed_ = true;
            return;
        }
        // A hang-up can leave unread data behind, so it leads to a read as well; the end shows
        // when read returns 0.
        if ((request.revents & (POLLIN | POLLHUP)) == 0) {
            closed_ = true;
            return;
        }
        const ssize_t count = ::read(fd_, buffer, sizeof buffer);
        if (count <= 0) {
            if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
            Feed("\n");  // a last line without its line break
            closed_ = true;
            return;
        }
        Feed(std::string_view(buffer, static_cast<std::size_t>(count)));
    }
}

}  // namespace game

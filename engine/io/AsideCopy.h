#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Copies of damaged files kept beside them, so that what a player had is
// never destroyed without a copy.
namespace engine::io {

// How many numbered names are tried before the last one is reused.
inline constexpr int kAsideNames = 100;

// Writes `bytes` (a file's content as it was read) beside the file, to
// "<file>.corrupt", or "<file>.corrupt.2" and so on when that is taken; the
// file itself stays. Bytes that some such copy already holds are not copied
// again. Answers the copy's path, or nothing when no copy was made (already
// kept, or the write failed: logged).
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine::io

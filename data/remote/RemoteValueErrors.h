#pragma once

#include <string_view>

namespace game {

// Logs an error about an unreadable remote value once per key and value:
// the value is read at every use, and a value that cannot be read one frame
// cannot be read the next either. The same key with another value is logged
// again.
void LogRemoteValueError(std::string_view key, std::string_view value, std::string_view message);
// The same as a warning: a value that was repaired (clamped or replaced by
// its default) rather than refused.
void LogRemoteValueWarning(std::string_view key, std::string_view value, std::string_view message);

// Forgets what was logged, so every unreadable value is logged again (a full
// restart of the remote configuration, and tests).
void ForgetRemoteValueErrors();

}  // namespace game

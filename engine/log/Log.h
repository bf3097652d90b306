#pragma once

#include <string>
#include <string_view>
#include <vector>

// One logger for the whole game. Messages are finished texts: callers build
// them with the game's own formats before logging.
namespace engine::log {

enum class Level { Info, Warning, Error };

// Logs an error: something went wrong and the operation gave a neutral result.
void Error(std::string_view message);
// Logs a warning: something unexpected that the game worked around.
void Warning(std::string_view message);
// Logs information worth keeping in the log.
void Info(std::string_view message);
// Logs at the given level.
void Write(Level level, std::string_view message);

struct Entry {
    Level level;
    std::string message;
};

// Collects every message logged while it lives, for tests. Captures nest;
// each sees the messages logged during its own life.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    // The messages of one level, in order.
    std::vector<std::string> Messages(Level level) const;
    std::vector<std::string> Errors() const { return Messages(Level::Error); }
    std::vector<std::string> Warnings() const { return Messages(Level::Warning); }
    // True when some message of the level contains the text.
    bool Contains(Level level, std::string_view text) const;
    void Clear() { entries_.clear(); }

private:
    friend void Write(Level, std::string_view);
    std::vector<Entry> entries_;
};

// Turns printing to the console on or off (captures still see everything).
void SetConsoleOutput(bool enabled);

}  // namespace engine::log

#pragma once

#include <string>

#include "engine/signal/Connection.h"

namespace engine {
class SignalBus;
}

namespace game {

class ILevelUpWindow;
class IMessagePrinter;

// The tutorial line of the player's first level-up, played once: it marks
// the tutorial stages "15" when it starts, "16" when the line ends and "17"
// when the level-up window closes.
class FirstLevelUpLine {
public:
    static constexpr const char* kDefaultMessageKey = "Conversation_FirstLevelUp";

    // Takes the bus and the dialogue box and the level-up window (either may be none).
    void Bind(engine::SignalBus& signalBus, IMessagePrinter* messages, ILevelUpWindow* levelUpWindow);
    // The key of the line (from the game settings).
    void SetMessageKey(std::string key) { messageKey_ = std::move(key); }
    // Plays the line, the first time only.
    void Play();
    // Stops listening to the window.
    void Disconnect() { windowClosed_.Disconnect(); }

private:
    engine::SignalBus* bus_ = nullptr;
    IMessagePrinter* messages_ = nullptr;
    ILevelUpWindow* window_ = nullptr;
    std::string messageKey_ = kDefaultMessageKey;
    bool played_ = false;
    engine::Connection windowClosed_;
};

}  // namespace game

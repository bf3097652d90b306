#pragma once

#include <functional>
#include <string>

namespace game {

// The dialogue box as the player level uses it.
class IMessagePrinter {
public:
    virtual ~IMessagePrinter() = default;
    // Shows one localized line in the default voice; onEnd runs when it is done.
    virtual void ShowMessage(const std::string& messageKey, std::function<void()> onEnd) = 0;
    // Moves the dialogue box to its lower position.
    virtual void SetPrinterPositionDown() = 0;
};

}  // namespace game

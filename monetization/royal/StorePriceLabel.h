#pragma once

#include "engine/signal/Connection.h"

#include <functional>
#include <string>

namespace game {

class IIAPService;

// The price of a store product on a buy button: the store's text once it
// knows the product; until then a warning and one refresher on the store's
// initialisation (never more than one).
class StorePriceLabel {
public:
    // The listener hears each new text.
    void Bind(IIAPService* iapService, std::string productId, std::function<void()> changed);
    void Refresh();
    const std::string& Text() const { return text_; }

private:
    IIAPService* iap_ = nullptr;
    std::string productId_;
    std::string text_;
    std::function<void()> changed_;
    engine::Connection storeReady_;
};

}  // namespace game

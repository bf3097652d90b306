#pragma once

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/log/Log.h"

namespace game {

// Binds the purchase service contract to the purchase service object of
// its scene.
template <class TPurchaseService>
class IAPInstaller final : public engine::di::Installer {
public:
    TPurchaseService* iapService = nullptr;

    void InstallBindings(engine::di::Container& container) override {
        if (iapService == nullptr) {
            engine::log::Error("\"iapService\" is not assigned for IAPInstaller!");
            return;
        }
        container.BindInstance<TPurchaseService>(*iapService);
    }
};

}  // namespace game

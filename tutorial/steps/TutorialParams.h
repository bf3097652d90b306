#pragma once

#include "tutorial/launcher/ITutorial.h"

#include <string>

namespace game {

class TutorialLaunchService;

// A registration of one tutorial object with its data record: the type's
// own params hand the tutorial its saved record and data.
template <class TTutorial, class TData>
class TutorialParams final : public ITutorialParams {
public:
    TutorialParams(ETutorialType type, TTutorial* tutorial, TData value, TutorialLaunchService* launcher,
                   std::string id = {})
        : type_(type), tutorial_(tutorial), value_(std::move(value)), launcher_(launcher), id_(std::move(id)) {}

    ETutorialType Type() const override { return type_; }
    std::string Id() const override { return id_; }
    ITutorial* Tutorial() const override { return tutorial_; }
    void Init(ITutorial& tutorial, TutorialData& data) override {
        if (auto* own = dynamic_cast<TTutorial*>(&tutorial)) own->Initialize(data, value_, launcher_);
    }

private:
    ETutorialType type_;
    TTutorial* tutorial_;
    TData value_;
    TutorialLaunchService* launcher_;
    std::string id_;
};

}  // namespace game

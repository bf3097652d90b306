#pragma once

#include "field/automation/AutoJob.h"
#include "field/units/EBoxType.h"

namespace game {

// Opens, once per period, every common box of the room on screen. Offer
// boxes, gifts, shop and special boxes stay closed.
class AutoOpenBox : public AutoJob {
public:
    explicit AutoOpenBox(std::string name = "AutoOpenBox");

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the root (the room on screen) and, when bound, the window manager.
    void Construct(RootController& rootController, WindowManager* windowManager);

    // Opens only the first closed common box of the room.
    void UnboxOneUnit();
    // Whether the job opens boxes of that kind: common boxes only.
    static bool IsCanOpenBox(EBoxType boxType) { return boxType == EBoxType::Common; }

protected:
    void Act() override;
};

}  // namespace game

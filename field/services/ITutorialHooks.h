#pragma once

namespace game {

class GridRoomController;
class RootController;

// The tutorial launcher as the field sees it: rooms and the root register
// their tutorials at the end of their initialisation.
class ITutorialHooks {
public:
    virtual ~ITutorialHooks() = default;

    // The room's hooks, in order: merge, spawn box, altar, pre-altar,
    // polaroid, pre-polaroid, kill spirit, levelling artifact.
    virtual void RegisterRoomTutorials(GridRoomController& room) = 0;
    // The root's hooks: the doll shop and the gift tutorial.
    virtual void RegisterRootTutorials(RootController& root) = 0;
    // True while a tutorial runs.
    virtual bool SomeTutorialIsLaunched() const = 0;
};

}  // namespace game

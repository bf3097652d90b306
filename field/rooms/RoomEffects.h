#pragma once

namespace game {

class GameSounds;
class GridRoomController;
class IAttributionTracker;
class IFieldViews;
class ITutorialHooks;
class UnitController;

// What a room's changes set off outside its tables: the views of the room
// and of its dolls, the spawn sound, the attribution milestones of the
// spawned levels, and the room's tutorial hooks. None of it changes the room.
class RoomEffects {
public:
    // Takes the tutorial hooks, the attribution platform, the views (none:
    // nothing is drawn) and the sounds (none: silence).
    void Construct(ITutorialHooks& tutorials, IAttributionTracker& attribution, IFieldViews* views, GameSounds* sounds);

    // The room was built: its view, then its tutorials.
    void RoomBuilt(GridRoomController& room);
    // A doll was made for the room: its view.
    void UnitMade(UnitController& unit);
    // A doll was spawned into its cell: the spawn sound.
    void UnitSpawned(UnitController& unit);
    // A doll of that level was spawned: levels 15 and 45 are milestones of
    // the attribution platform.
    void LevelSpawned(int level);

private:
    ITutorialHooks* tutorials_ = nullptr;
    IAttributionTracker* attribution_ = nullptr;
    IFieldViews* views_ = nullptr;
    GameSounds* sounds_ = nullptr;
    // Set on a room of the editor, which reports no milestones.
    bool editorSuppressAttribution = false;
};

}  // namespace game

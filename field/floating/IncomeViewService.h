#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/wallet/IIncomeViewService.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/ui/RectTransform.h"
#include "field/floating/IncomeViewPresenter.h"
#include "field/floating/IncomeViewRecords.h"
#include "foundation/camera/OrthographicCamera.h"
#include "foundation/pool/Pool.h"

namespace game {

// The floating texts of every gain on the field: gold from a tapped doll,
// a crystal from a merge, damage dealt to an evil spirit. It makes a fixed
// pool of texts once and places one per request; with every text on screen
// a request is dropped. Positions of the field's world (and screen pixels
// of a screen-position mode) are turned into canvas pixels with the camera.
class IncomeViewService : public engine::Object, public IIncomeViewService {
public:
    static constexpr int kDefaultIncomeViewQuantity = 50;
    // The canvas the texts are placed on.
    static constexpr float kCanvasWidth = 1080.0f;
    static constexpr float kCanvasHeight = 1920.0f;

    explicit IncomeViewService(std::string name = "IncomeViewService");
    ~IncomeViewService() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the random source of the texts' drift and, when bound, the
    // field's camera.
    void Construct(engine::IRandom& random, OrthographicCamera* camera);

    // The number of texts the pool makes.
    int incomeViewQuantity = kDefaultIncomeViewQuantity;
    // Sets the icons of the kinds of text, for every text of the pool.
    void SetSprites(std::vector<IncomeViewSprite> sprites);
    // Special placements; a mode not listed uses the default parent.
    std::vector<IncomeViewSpawnMode> spawnMods;

    // Sets the default parent of the texts; the texts not on screen move
    // under it at once. Without one the texts live under the service.
    void SetMainViewSpawnRoot(engine::ui::RectTransform& root);

    // Shows a text at a point of the field's world.
    void SpawnIncomeView(std::string text, EIncomeViewType type, engine::Vec3 position,
                         EIncomeViewSpawnModeType mode);
    // Shows a text as requested; false when the pool had none left.
    bool SpawnIncomeView(const IncomeViewSpawnParams& params);
    // The wallet's texts: gold and crystals over the field.
    void SpawnIncomeView(const IncomeViewRequest& request) override;

    // The texts ready to be shown, and those on screen.
    int ReadyCount() const;
    int ShownCount() const;
    // The canvas point of a point of the field's world.
    engine::Vec2 CanvasPointOfWorld(engine::Vec2 world) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreatePool();
    engine::Object& MainRoot();
    void OnAnimationComplete(IncomeViewPresenter& presenter);

    engine::IRandom* random_ = nullptr;
    engine::Handle<OrthographicCamera> camera_;
    engine::Handle<engine::ui::RectTransform> mainViewSpawnRoot_;
    std::vector<IncomeViewSprite> sprites_;
    std::optional<Pool<engine::Handle<IncomeViewPresenter>>> pool_;
    engine::ConnectionGroup connections_;
    // A wallet's request as the pool takes it, kept from one to the next so
    // that its text keeps its room.
    IncomeViewSpawnParams request_;
};

}  // namespace game

/*
 * Serves requests for floating texts from a pool that is filled once. A request takes a text from
 * the pool, gets its parent and position from the placement mode, and starts it; the text's
 * completion event later brings it back under the default parent and into the pool. Requests,
 * completions and changes of parent or icons all work on that one pool, and the camera turns world
 * points into canvas points.
 */
#include "field/floating/IncomeViewService.h"

#include "engine/di/Container.h"

#include <algorithm>

namespace game {

IncomeViewService::IncomeViewService(std::string name) : Object(std::move(name)) {}

IncomeViewService::~IncomeViewService() = default;

void IncomeViewService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void IncomeViewService::Construct(engine::IRandom& random, OrthographicCamera* camera) {
    random_ = &random;
    if (camera != nullptr) camera_ = camera->GetHandle<OrthographicCamera>();
}

// The random source has to be set by now: texts made without it skip Build and stay without label
// and icon.
void IncomeViewService::Awake() {
    // The amounts rise again and again: the text's room is taken once.
    request_.text.reserve(64);
    CreatePool();
}

engine::Object& IncomeViewService::MainRoot() {
    if (engine::ui::RectTransform* root = mainViewSpawnRoot_.Get()) return *root;
    return *this;
}

// Does nothing once the pool exists, so a later change of incomeViewQuantity has no effect. A
// negative quantity counts as zero.
void IncomeViewService::CreatePool() {
    if (pool_) return;
    const int count = std::max(incomeViewQuantity, 0);
    pool_.emplace(
        [this]() {
            IncomeViewPresenter& presenter = MainRoot().AddChild<IncomeViewPresenter>();
            presenter.sprites = sprites_;
            if (random_ != nullptr) presenter.Build(*random_);
            presenter.SetActive(false);
            // The handler captures this service, so the connection is kept in the group that
            // OnDestroy disconnects.
            connections_ += presenter.OnIncomeAnimationComplete.Subscribe(
                [this](IncomeViewPresenter& done) { OnAnimationComplete(done); });
            return presenter.GetHandle<IncomeViewPresenter>();
        },
        count, false);
}

// Texts on screen keep their parent so that they don't jump in mid-rise; OnAnimationComplete moves
// them under the new root when they end.
void IncomeViewService::SetMainViewSpawnRoot(engine::ui::RectTransform& root) {
    mainViewSpawnRoot_ = root.GetHandle<engine::ui::RectTransform>();
    if (!pool_) return;
    for (const auto& handle : pool_->GetInactive()) {
        if (IncomeViewPresenter* presenter = handle.Get()) presenter->SetParent(&root);
    }
}

// The list is also kept here, because a pool created later copies it into each new text.
void IncomeViewService::SetSprites(std::vector<IncomeViewSprite> sprites) {
    sprites_ = std::move(sprites);
    if (!pool_) return;
    for (const auto& list : {pool_->GetInactive(), pool_->GetActive()}) {
        for (const auto& handle : list) {
            if (IncomeViewPresenter* presenter = handle.Get()) presenter->sprites = sprites_;
        }
    }
}

int IncomeViewService::ReadyCount() const { return pool_ ? pool_->Count() : 0; }

int IncomeViewService::ShownCount() const { return pool_ ? static_cast<int>(pool_->GetActive().size()) : 0; }

// Goes from world to screen pixel, then scales by the share of the screen. On a 540x960 view,
// pixel (270, 480) becomes canvas point (540, 960). A view size that is not positive is replaced
// by the canvas size, which avoids a division by zero. Without a camera the point comes back
// unchanged.
engine::Vec2 IncomeViewService::CanvasPointOfWorld(engine::Vec2 world) const {
    const OrthographicCamera* camera = camera_.Get();
    if (camera == nullptr) return world;
    const engine::Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    const float width = camera->pixelSize.x > 0.0f ? camera->pixelSize.x : kCanvasWidth;
    const float height = camera->pixelSize.y > 0.0f ? camera->pixelSize.y : kCanvasHeight;
    return {screen.x / width * kCanvasWidth, screen.y / height * kCanvasHeight};
}

void IncomeViewService::SpawnIncomeView(std::string text, EIncomeViewType type, engine::Vec3 position,
                                        EIncomeViewSpawnModeType mode) {
    IncomeViewSpawnParams params;
    params.text = std::move(text);
    params.type = type;
    params.position = {position.x, position.y};
    params.spawnModeType = mode;
    SpawnIncomeView(std::move(params));
}

// Each field is written again because request_ outlives the call. Assigning into the text reuses
// its room, and a kind other than Crystal shows as gold.
void IncomeViewService::SpawnIncomeView(const IncomeViewRequest& request) {
    request_.text.assign(request.text);
    request_.type = request.kind == EIncomeViewKind::Crystal ? EIncomeViewType::Crystal : EIncomeViewType::Gold;
    request_.position = request.position;
    request_.fontMaterial.reset();
    request_.spawnModeType = EIncomeViewSpawnModeType::Main;
    SpawnIncomeView(request_);
}

bool IncomeViewService::SpawnIncomeView(const IncomeViewSpawnParams& params) {
    // Covers a request that arrives before Awake has made the pool.
    CreatePool();
    std::optional<engine::Handle<IncomeViewPresenter>> taken = pool_->Take();
    if (!taken) return false;
    IncomeViewPresenter* presenter = taken->Get();
    // The handle no longer leads to a live text, so nothing is shown and the caller gets false.
    if (presenter == nullptr) {
        pool_->Recycle(*taken);
        return false;
    }

    engine::Object* parent = &MainRoot();
    engine::Vec2 world = params.position;
    const auto mode = std::find_if(spawnMods.begin(), spawnMods.end(), [&params](const IncomeViewSpawnMode& m) {
        return m.type == params.spawnModeType;
    });
    if (mode != spawnMods.end()) {
        if (engine::ui::RectTransform* target = mode->targetSpawnRoot.Get()) parent = target;
        // A screen pixel is first turned into a world point, so that both kinds of position go
        // through CanvasPointOfWorld below. Without a camera neither step changes the point.
        if (mode->isScreenPosition) {
            if (const OrthographicCamera* camera = camera_.Get()) {
                world = camera->ScreenToWorldPoint({world.x, world.y, 0.0f}).XY();
            }
        }
    }

    // The text switched itself off at the end of its last rise, and Init does not switch it on.
    presenter->SetActive(true);
    // The parent is settled before Init, because the anchored position set there is measured from
    // the parent.
    if (presenter->Parent() != parent) presenter->SetParent(parent);
    IncomeViewPresenterParams start;
    start.text = params.text;
    start.type = params.type;
    start.position = CanvasPointOfWorld(world);
    start.fontMaterial = params.fontMaterial;
    presenter->Init(start);
    return true;
}

// A text shown under a special placement returns to the default root here, before the pool can
// hand it out again.
void IncomeViewService::OnAnimationComplete(IncomeViewPresenter& presenter) {
    engine::Object& root = MainRoot();
    if (presenter.Parent() != &root) presenter.SetParent(&root);
    if (pool_) pool_->Recycle(presenter.GetHandle<IncomeViewPresenter>());
}

void IncomeViewService::OnDestroy() { connections_.DisconnectAll(); }

}  // namespace game

#pragma once

#include "data/tables/enums/ETableItemType.h"
#include "engine/signal/Connection.h"
#include "loot/artifacts/ArtifactDescriptionConstructor.h"
#include "loot/artifacts/TableItemInfo.h"
#include "loot/windows/LootQuantityCell.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class ArtifactLevelingThroughLootWindow;

// One row of the artifact window: the artifact's picture, name and level,
// a description and an accept button.
class OfferItemForArtifact {
public:
    static constexpr const char* maxUpgradeLocalizationKey = "UpgradeTableItemUpgradeMax";

    explicit OfferItemForArtifact(ArtifactLevelingThroughLootWindow& window) : window_(&window) {}
    virtual ~OfferItemForArtifact() = default;
    OfferItemForArtifact(const OfferItemForArtifact&) = delete;
    OfferItemForArtifact& operator=(const OfferItemForArtifact&) = delete;

    void Initialize(const UpgradeTableListItemParams& params);
    void ChangeItem(const UpgradeTableListItemParams& params);
    void UpdateUI();
    void AcceptButtonClick() { OnAcceptButtonClick(Data); }
    void BlockAcceptButton() { acceptBlocked_ = true; }
    void UnblockAcceptButton() { acceptBlocked_ = false; }

    ETableItemType Type() const { return Data.type; }
    virtual bool IsSpecialOffer() const = 0;

    UpgradeTableListItemParams Data;
    engine::render::SpriteRef artifactIcon;
    std::string artefactName;
    std::string artifactLevel;
    std::string Description;
    std::string ButtonText;
    // The description the upgrade panel shows.
    std::string DescriptionBuilder;
    bool acceptInteractable = true;
    bool acceptBlocked_ = false;

protected:
    virtual void OnChangedItem() = 0;
    virtual void OnUpdateUI() {}
    virtual void OnAcceptButtonClick(const UpgradeTableListItemParams& params) = 0;
    virtual void OnInitialize() {}

    std::string Localized(const std::string& key) const;

    ArtifactLevelingThroughLootWindow* window_;
};

// The row of an opened artifact: its effects now and at the next level, the
// loot the next level costs, a badge when it can be levelled now, and a
// button that opens the upgrade panel.
class LevelingArtifactOfferItem final : public OfferItemForArtifact {
public:
    static constexpr const char* VALUE_STRING = "{value}";
    static constexpr const char* UPGRADE_BUTTON_TEXT_KEY_LOCALIZATION = "LevelingArtifactOfferItem_UpgradeButton_Text";

    explicit LevelingArtifactOfferItem(ArtifactLevelingThroughLootWindow& window) : OfferItemForArtifact(window) {}

    bool IsSpecialOffer() const override { return false; }
    void SetButtonInfo(int nextLevel, bool canUpgrade);
    void UpdateAcceptButton();
    void SetLootQuantity();
    bool IsArtifactHasLastLevel() const;
    void CollectionArtifactsForLevelingChanged(const std::vector<ETableItemType>& collection);

    bool warningShown = false;
    std::array<LootQuantityUIPanel, 3> lootQuantity{};

protected:
    void OnInitialize() override;
    void OnChangedItem() override {}
    void OnUpdateUI() override;
    void OnAcceptButtonClick(const UpgradeTableListItemParams& params) override;

private:
    engine::Connection levelable_;
};

// The row of an artifact not opened yet: what it gives at its highest
// level, and a button that opens it for crystals ("artifact_premium_price").
class LevelingArtifactOfferItemSpecialOffer final : public OfferItemForArtifact {
public:
    static constexpr const char* COLOR_TEXT_TAG = "<color=#4EFF42>";
    static constexpr const char* COLOR_TEXT_TAG_END = "</color>";
    static constexpr const char* informationTextLocalizationText = "LevelingArtifactOfferItemSpecialOffer_Info";
    static constexpr std::int64_t kDefaultPrice = 250;

    explicit LevelingArtifactOfferItemSpecialOffer(ArtifactLevelingThroughLootWindow& window)
        : OfferItemForArtifact(window) {}

    bool IsSpecialOffer() const override { return true; }
    void ChangeLanguage();
    void SetPriceText();
    void SetDescriptionText(const std::vector<TableItemBoosterEffectInfo>& effects);
    std::int64_t Price() const;

    std::string informationText;

protected:
    void OnInitialize() override { ChangeLanguage(); }
    void OnChangedItem() override { ChangeLanguage(); }
    void OnUpdateUI() override;
    void OnAcceptButtonClick(const UpgradeTableListItemParams& params) override;
};

}  // namespace game

/*
 * Checks the game's loaded tables, sprite registries, localization and settings files and returns
 * each problem as a line of text. ValidateGameData loads the data, times the load and joins three
 * lists of issues: those of the load, of the table checks and of the settings files. The table
 * checks run in one Checker, which reads the parsed tables for meaning and the raw worksheets for
 * cell positions and for text that parsing has already turned into values. A check reports and
 * carries on, so one run shows many problems at once.
 */
#include "tools/validator/GameDataValidator.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <unordered_set>

#include "app/ShippedAssets.h"
#include "data/assets/GameData.h"
#include "data/tables/core/TableError.h"
#include "data/tables/core/TableImport.h"
#include "data/tables/core/TableParser.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace game {

namespace {

// The picture names of the level-up bonuses.
const std::vector<std::string> kBonusImageIds = {"Crystal", "MinUnitLevel", "GridCell", "Coin", "Energy"};
// The guide groups the altar and the artifacts open.
const std::vector<std::string> kGuideGroups = {"Altar0", "Altar1", "Altar2", "Artifact0", "Artifact1", "Artifact2"};
// A room starts with this many cells.
constexpr int kStartCells = 6;
// The god-pack offers open gods 1 to 3 at this level.
constexpr int kGodPackLevel = 100;
// Gods are counted from 0 here, so offers up to god 3 need four rows in the Meta table.
constexpr int kGodPackLastGod = 3;

// Localization keys that code names directly.
const std::vector<std::string> kUiKeys = {"AchievementsWindowCaption",
                                          "AchievementsWindowSummary",
                                          "AchievementRewardCaption",
                                          "ArtifactPurchaseUpgradeSubWindow_UpgradeButton_Text",
                                          "LevelingArtifactOfferItem_UpgradeButton_Text",
                                          "UpgradeTableItemUpgradeMax",
                                          "BoosterOfferOpen",
                                          "BoosterOfferBubleWithTimeText",
                                          "BuyMetaSkillPopupTitile",
                                          "DailyDealsLeft",
                                          "DailyDealsTime",
                                          "DollOfferPopupLevelInfo",
                                          "EnergyStorePopupGet",
                                          "EnergyStorePopupGetWithDisabledAd",
                                          "PlayerEnergyStorePopup_timeToResetText",
                                          "EvilSpiritPopupAdsButton",
                                          "EvilSpiritPopupDisableAdsButton",
                                          "InAppButtonAd",
                                          "InAppButtonDisableAd",
                                          "InAppShop_GoldItem_leftContentText",
                                          "InAppShop_ReceiveText_Text",
                                          "InAppShop_First_IAPOffer_Name",
                                          "InAppShop_First_IAPOffer_Description",
                                          "InAppShop_Second_IAPOffer_Name",
                                          "InAppShop_Second_IAPOffer_Description",
                                          "InAppShop_EnergyChestPack_Name",
                                          "InAppShop_GoldAlmanac_Name",
                                          "InAppShop_GoldAlmanac_Description",
                                          "InAppShop_MagicSword_Name",
                                          "InAppShop_MagicSword_Description",
                                          "InAppShop_ChargingStation_Name",
                                          "InAppShop_ChargingStation_Description",
                                          "InAppShop_FullAdditionalPack_Name",
                                          "InAppShop_FullAdditionalPack_Description",
                                          "InAppShop_DisableAdsPack_Name",
                                          "InAppShop_DisableAdsPack_Description",
                                          "LevelUpWindowCaption",
                                          "LevelProgressBonusCaption",
                                          "LevelProgressCloseCaption",
                                          "LevelProgressCaption",
                                          "LevelUpWindowButtonCaption_AdAcceptAllBonusButton",
                                          "LevelUpWindowButtonCaption_DisableAdAcceptAllBonusButton",
                                          "MetaDailyTasksRewardButton",
                                          "MetaDailyTasksHour",
                                          "MetaDailyTasksMinute",
                                          "MetaDailyTasksSecond",
                                          "MetaDailyTasksAdButton",
                                          "MetaDailyTasksUntilNext",
                                          "MetaDailyTasksTimeSkip",
                                          "DailyTasksTitle",
                                          "DailyTasksToday",
                                          "DailyTasksSkipTask",
                                          "OfferAcceptPopupGet",
                                          "OfferAcceptPopupGetWithDisableAd",
                                          "PhotoOfferDescripcion",
                                          "PolaroidCharacterLevel",
                                          "PolaroidMinigameYouHave",
                                          "ResourcePurchaseYes",
                                          "RitualAltarButtonBonus",
                                          "RitualAltarButtonBonusAdDisabled",
                                          "RitualAltarLabelRitual",
                                          "RitualAltarNumberOfRitualsHeader",
                                          "RitualAltarPremiumOfferDescriptionRight",
                                          "RitualAltarTutorialUnitResource",
                                          "RitualAltarTutorialSkullsResource",
                                          "RoyalOfferGetMaxLevel",
                                          "ShopGiftTake",
                                          "TimeShopItem_AdButtonLocalizationKey",
                                          "TimeShopItem_DisasbledAdButtonLocalizationKey",
                                          "NotEnoughTitleCrystal",
                                          "NotEnoughTitleGold",
                                          "MysteriousVoice",
                                          "Goddess",
                                          "Conversation_LearningToMerge",
                                          "Conversation_LearningHowToCreateBoxes",
                                          "Conversation_LearningBuyUnit",
                                          "Conversation_LearningReceiveGift",
                                          "Conversation_FirstLevelUp",
                                          "Conversation_OpenAltarTutorial_OfferToGoToTheAltar_FirstReplica",
                                          "Conversation_OpenAltarTutorial_OfferToGoToTheAltar_SecondReplica",
                                          "Conversation_OpenAltarTutorial_Move_To_Altar",
                                          "Conversation_OpenAltarTutorial_Start_Ritual",
                                          "Conversation_OpenAltarTutorial_Skip_Ritual",
                                          "Conversation_OpenAltarTutorial_mapRewardDescription",
                                          "Conversation_OpenAltarTutorial_moveToGoddess",
                                          "Conversation_OpenAltarTutorial_skillLevelingTutorial",
                                          "Conversation_PurchaseOfAltarImprovements_BlessingCellDescription",
                                          "Conversation_PurchaseOfAltarImprovements_Finish",
                                          "Conversation_PolaroidIsAvailable",
                                          "Conversation_FirstVisitPhotoAlbum",
                                          "Conversation_FirstVisitMiniGame",
                                          "KillingSpiritTutor_TapToSpirit",
                                          "KillingSpiritTutor_ShowReceiveReward",
                                          "LevelingArtifactTutor_OpenLevelingWindow",
                                          "LevelingArtifactTutor_TapToLevelingButton",
                                          "LevelingArtifactTutor_ShowThatBallIsLeveling"};

// Collects issues for one run over one set of loaded data. Rules that compare rows use the parsed
// tables; rules about the spelling of a cell use the raw worksheets. The reporting helpers append
// to the same list, so issues come out in the order in which the checks run.
class Checker {
public:
    // The data and the load report are held by reference and must outlive the checker; the assets
    // path is copied.
    Checker(const GameData& data, const GameDataReport& load, const std::filesystem::path& assets)
        : data_(data), tables_(data.tables), load_(load), assets_(assets) {}

    // The checks do not depend on each other's results, so their order decides only the order of
    // the issues. The list is moved out at the end and the sprites already reported are
    // remembered, so a checker is good for one run.
    std::vector<std::string> Run() {
        CheckMergeField();
        CheckGrid();
        CheckLevels();
        CheckMemberNames();
        CheckArtifacts();
        CheckGods();
        CheckSkills();
        CheckTasks();
        CheckRegistries();
        CheckLocalization();
        return std::move(issues_);
    }

private:
    using Row = std::vector<WorksheetCell>;

    const Worksheet* Sheet(const std::string& name) const {
        const auto found = load_.worksheets.find(name);
        // Null means that the load report holds no worksheet of this name. The pointer leads into
        // the report's own map, so it lives as long as the report.
        return found == load_.worksheets.end() ? nullptr : &found->second;
    }

    void ForRows(const std::string& name, const std::function<void(const Row&)>& visit) const {
        // A sheet that was not loaded has no rows to visit, so the checks built on this stay
        // silent about it.
        if (const Worksheet* sheet = Sheet(name)) ForEachTableRow(*sheet, visit);
    }

    static const WorksheetCell* CellOf(const Row& row, std::string_view column) {
        for (const WorksheetCell& cell : row) {
            // Column names are compared exactly, including case. Null means that the row has no
            // cell for the column, which callers must test before reading the text.
            if (cell.column == column) return &cell;
        }
        return nullptr;
    }

    // An issue at a cell of a game-data worksheet.
    void At(const std::string& sheet, const WorksheetCell& cell, const std::string& reason) {
        // The worksheet serves only to name the source in the message. Without one, the sheet's
        // plain name is used, and the cell still gives the position.
        const Worksheet* worksheet = Sheet(sheet);
        issues_.push_back(
            TableErrorMessage(worksheet ? worksheet->Source() : sheet, cell.Position(), cell.column, reason));
    }
    // An issue at the cell of a row key and column, or at the sheet when the cell is unknown.
    void AtKey(const std::string& sheet, std::string_view key, std::string_view column, const std::string& reason) {
        const Worksheet* worksheet = Sheet(sheet);
        // The parsed rows carry no positions, so the cell is found again by row key and column.
        // For numbered rows the key is the number as text, such as "12". When no such cell exists
        // the issue is still reported, but for the sheet as a whole.
        const WorksheetCell* cell = worksheet != nullptr ? worksheet->Cell(key, column) : nullptr;
        if (cell != nullptr) {
            At(sheet, *cell, reason);
        } else {
            Whole(worksheet ? worksheet->Source() : sheet, reason);
        }
    }
    void Whole(const std::string& source, const std::string& reason) {
        // The empty position and column mark an issue that belongs to the source and not to one of
        // its cells.
        issues_.push_back(TableErrorMessage(source, "", "", reason));
    }

    std::string RegistryFile(const std::string& name) const {
        // Registries are not among the sheets looked up by name, so their issues carry a path
        // built here: "Sprites" becomes worksheets/registries/Sprites.csv under the assets folder.
        return (assets_ / "worksheets" / "registries" / (name + ".csv")).string();
    }

    // --- the merge field

    void CheckMergeField() {
        std::set<EMergeCategory> categories;
        // Maps a node to the first chain that names it. The loop over the chains fills it, and the
        // check for nodes without a chain reads it afterwards, so that check has to come second.
        std::map<std::string, std::string> chainOfNode;
        for (const MergeChainVo& chain : tables_.mergeChains.GetData()) {
            if (!categories.insert(chain.category).second) {
                AtKey("MergeChains", chain.id, "Category",
                      "the category is that of an earlier chain; dolls find their chain by category");
            }
            // Starts empty for each chain, because a type must be unique within its chain but may
            // occur again in another.
            std::set<int> types;
            for (const std::string& nodeId : chain.nodes) {
                const MergeNodeVo* node = tables_.mergeNodes.GetNodeById(nodeId);
                if (node == nullptr) continue;  // reported with the references
                // emplace keeps the earlier entry, so the message names the chain that had the
                // node first. A node listed twice in one chain is reported here with that same
                // chain, and once more below because its type repeats too.
                if (!chainOfNode.emplace(nodeId, chain.id).second) {
                    AtKey("MergeChains", chain.id, "Nodes",
                          "the node \"" + nodeId + "\" is also in the chain \"" + chainOfNode[nodeId] + "\"");
                }
                if (node->category != chain.category) {
                    AtKey("MergeNodes", nodeId, "Category",
                          "the node's category differs from that of its chain \"" + chain.id + "\"");
                }
                if (!types.insert(node->type).second) {
                    AtKey("MergeNodes", nodeId, "Type",
                          "two nodes of the chain \"" + chain.id + "\" have the same type");
                }
            }
        }
        for (const MergeNodeVo& node : tables_.mergeNodes.GetData()) {
            if (!chainOfNode.contains(node.id)) AtKey("MergeNodes", node.id, "Id", "the node is in no chain");
        }
        // Doll ids follow the world level.
        for (const WorldNodeVo& world : tables_.worldNodes.GetData()) {
            // The level runs on through the world's three chains and starts again at 0 for the
            // next world. If the first chain has 3 nodes, the first node of the second is checked
            // against the id for level 3 and described as world level 4, since messages count from
            // 1. A chain that is not found adds no levels.
            int level = 0;
            for (const std::string* chainId : {&world.firstChainId, &world.secondChainId, &world.thirdChainId}) {
                const MergeChainVo* chain = tables_.mergeChains.GetChainById(*chainId);
                if (chain == nullptr) continue;
                for (const std::string& nodeId : chain->nodes) {
                    const std::string expected = ResourceDatabase::ConvertUnitLevelToId(level);
                    if (nodeId != expected) {
                        AtKey("MergeChains", chain->id, "Nodes",
                              "the node \"" + nodeId + "\" stands at world level " + std::to_string(level + 1) +
                                  " and must be named \"" + expected + "\"");
                    }
                    ++level;
                }
            }
        }
        // A world chain that was not loaded and one with an empty node list give the same issue.
        // The null test comes first because the second test reads through the pointer.
        if (const WorldChainVo* worldChain = tables_.worldChain.Get();
            worldChain == nullptr || worldChain->nodes.empty()) {
            Whole("WorldChain", "the world chain names no world");
        }
    }

    void CheckGrid() {
        const auto& cells = tables_.cellStore.GetData();
        std::unordered_set<Vector2Int> positions;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string key = std::to_string(cells[i].id);
            // The id must equal the row's index. With the ids 0, 1, 3 the third row is reported,
            // since its index is 2; a repeated id fails in the same way.
            if (cells[i].id != static_cast<int>(i))
                AtKey("GridSettings", key, "Id", "cell ids must count up from 0 in row order");
            // insert refuses a position it already holds, so the later of two cells on the same
            // spot is the one reported.
            if (!positions.insert(cells[i].position).second)
                AtKey("GridSettings", key, "Position", "two cells share this position");
        }
        // The starting cells alone are not enough: six rows are reported and seven pass.
        if (static_cast<int>(cells.size()) < kStartCells + 1) {
            Whole("GridSettings", "a room starts with " + std::to_string(kStartCells) +
                                      " cells, which needs at least " + std::to_string(kStartCells + 1) + " rows");
        }
    }

    void CheckLevels() {
        const auto& levels = tables_.levels.GetData();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const LevelVo& row = levels[i];
            const std::string key = std::to_string(row.level);
            // Levels start at 1 while the index starts at 0, so the row at index 4 must hold level
            // 5. A gap shifts the rows after it, and each of those is reported as well.
            if (row.level != static_cast<int>(i) + 1)
                AtKey("Levels", key, "Level", "levels must count up from 1 in row order");
            // A default LargeNumber serves as the zero to compare with, so a value equal to it is
            // reported as well as a negative one.
            if (row.income <= engine::LargeNumber()) AtKey("Levels", key, "Income", "the income must be above 0");
            if (row.startPrice <= engine::LargeNumber())
                AtKey("Levels", key, "StartPrice", "the price must be above 0");
            // The first row has no row before it, and the test of i keeps the index from going
            // below 0. Equal values pass; only a fall is reported. If both income and price fall
            // there is still one issue, placed at the income cell.
            if (i > 0 && (row.income < levels[i - 1].income || row.startPrice < levels[i - 1].startPrice)) {
                AtKey("Levels", key, "Income", "income and price must not fall from one level to the next");
            }
        }
    }

    // Cells whose unknown member names the tables silently read as the member 0.
    template <class E>
    void ExactMember(const std::string& sheet, const std::string& column) {
        // This has to read the worksheet, because in the parsed table a misspelt name looks just
        // like the member 0. Blank cells are passed over, so a cell left empty on purpose gives no
        // issue.
        ForRows(sheet, [&](const Row& row) {
            const WorksheetCell* cell = CellOf(row, column);
            if (cell == nullptr || TableParser::IsBlank(cell->text)) return;
            if (!TableParser::ParseMemberExact<E>(cell->text, true)) {
                At(sheet, *cell, "\"" + cell->text + "\" is not a member of " + TableParser::EnumTypeName<E>());
            }
        });
    }

    // Pairs each enum with the sheet and column that hold its names. The two merge sheets share
    // one enum, because a node's category is later compared with that of its chain.
    void CheckMemberNames() {
        ExactMember<EMergeCategory>("MergeChains", "Category");
        ExactMember<EMergeCategory>("MergeNodes", "Category");
        ExactMember<EDailyTaskType>("DailyTasks", "TaskType");
        ExactMember<EGameEventSignalType>("Achievements", "AchievementType");
        ExactMember<ERewardType>("MagicCauldronItems", "RewardType");
        ExactMember<ETableItemType>("TableItems", "Type");
        ExactMember<EMetaSkillType>("MetaSkills", "Id");
    }

    // Works in two passes. The first reads the raw cells to find values that are not numbers or
    // types; the second uses the parsed rows to compare the number of prices and booster values
    // with MaxLevel.
    void CheckArtifacts() {
        ForRows("TableItems", [&](const Row& row) {
            if (const WorksheetCell* prices = CellOf(row, "UpgradePrice")) {
                const auto parts = TableParser::ParseStringList(prices->text, '/');
                try {
                    // The cell is split separately and the counts are compared. A cell such as
                    // "100/200/300" has three parts and must yield three prices; any other count
                    // means that a part did not become a price.
                    if (TableItemsDatabase::ParsePrices(prices->text).size() != parts.size()) {
                        At("TableItems", *prices, "a price is not a whole number");
                    }
                } catch (const CellFormatError& error) {
                    At("TableItems", *prices, error.what());
                }
            }
            if (const WorksheetCell* boosters = CellOf(row, "Boosters")) {
                // Line breaks inside the cell are dropped before it is split at semicolons, so an
                // entry written across two lines is read as one.
                std::string joined;
                for (char c : boosters->text) {
                    if (c != '\r' && c != '\n') joined.push_back(c);
                }
                for (const std::string& entry : TableParser::ParseStringList(joined, ';')) {
                    const auto parameters = TableParser::ParseParameters(entry);
                    // The first parameter's name is the booster type and its value is the list of
                    // levels. The test for an empty list must come first, since front() on an
                    // empty vector is undefined. The entry is then skipped, because its values
                    // cannot be read without a first parameter.
                    if (parameters.empty() ||
                        !TableParser::ParseMemberExact<EBoosterType>(parameters.front().first, true)) {
                        At("TableItems", *boosters, "the booster entry \"" + entry + "\" names no booster type");
                        continue;
                    }
                    for (const std::string& value : TableParser::ParsePlainList(parameters.front().second, '/')) {
                        try {
                            // The number itself is not used; what counts is whether parsing
                            // throws. The try block sits inside the loop, so two bad values in one
                            // entry give two issues.
                            TableParser::ParseReal(value);
                        } catch (const CellFormatError&) {
                            At("TableItems", *boosters, "the booster value \"" + value + "\" is not a number");
                        }
                    }
                }
            }
        });
        for (const TableItemsVo& item : tables_.tableItems.GetData()) {
            const std::string key(EnumUtils<ETableItemType>::NameOf(item.itemType));
            // With a MaxLevel of 5, four prices are reported, while five or more pass.
            if (static_cast<int>(item.priceLevels.size()) < item.maxLevel) {
                AtKey("TableItems", key, "UpgradePrice", "fewer prices than levels up to MaxLevel");
            }
            for (const auto& pair : item.boosters) {
                // Each booster is compared on its own, so an artifact with two short boosters gets
                // two issues, both at its Boosters cell.
                if (pair.value.MaxLevel() < item.maxLevel) {
                    AtKey("TableItems", key, "Boosters",
                          "the booster " + std::string(EnumUtils<EBoosterType>::NameOf(pair.key)) +
                              " has fewer values than levels up to MaxLevel");
                }
            }
        }
    }

    void CheckGods() {
        const auto& gods = tables_.metaCharacters.GetData();
        // Three gods would be numbered 0 to 2 and leave god 3 without a row, so the size has to be
        // above 3, not merely equal to it.
        if (static_cast<int>(gods.size()) <= kGodPackLastGod) {
            Whole("Meta", "the god-pack offers open gods 1 to " + std::to_string(kGodPackLastGod) + ", so at least " +
                              std::to_string(kGodPackLastGod + 1) + " gods are needed");
        }
        // This looks at the highest level in the table, while the loop below checks that the
        // levels up to it follow each other without gaps.
        if (tables_.metaCharacterLevels.GetMaxLevel() < kGodPackLevel) {
            Whole("MetaCharacterLevels", "the god-pack offers raise gods to level " + std::to_string(kGodPackLevel) +
                                             "; the table has " +
                                             std::to_string(tables_.metaCharacterLevels.GetMaxLevel()) + " levels");
        }
        const auto& levels = tables_.metaCharacterLevels.GetData();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (levels[i].level != static_cast<int>(i) + 1) {
                AtKey("MetaCharacterLevels", std::to_string(levels[i].level), "Level",
                      "levels must count up from 1 in row order");
            }
            // Crosses every level with every god. The god's id is also the column name, which is
            // how the issue finds its cell. A god without values anywhere gives one issue for each
            // level.
            for (const MetaCharacterVo& god : gods) {
                if (!levels[i].characters.ContainsKey(god.id)) {
                    AtKey("MetaCharacterLevels", std::to_string(levels[i].level), god.id,
                          "the god \"" + god.id + "\" has no value at this level");
                }
            }
        }
        for (const MetaCharacterVo& god : gods) {
            for (const std::string& skill : god.skills) {
                const MetaSkillVo* row = tables_.metaSkills.GetById(skill);
                // Gods list their skills and skills filter their gods, so the two sheets can
                // disagree. A skill id without a row is passed over here, since there is no filter
                // to ask.
                if (row != nullptr && !row->IsCharacterIdInFilter(god.id)) {
                    AtKey("Meta", god.id, "Skills", "the skill \"" + skill + "\" is filtered to other gods");
                }
            }
        }
        for (ECardFrameType frame : {ECardFrameType::Wood, ECardFrameType::Silver, ECardFrameType::Gold}) {
            if (!tables_.characterCardsFrames.GetData().ContainsKey(frame)) {
                Whole("LevelCharacterAndHimCardFrame",
                      "the frame " + std::string(EnumUtils<ECardFrameType>::NameOf(frame)) + " has no row");
            }
        }
    }

    void CheckSkills() {
        for (const EnumMember<EMetaSkillType>& member : EnumUtils<EMetaSkillType>::Members()) {
            // None is a member of the enum but not a skill, so it needs no row.
            if (member.value == EMetaSkillType::None) continue;
            if (tables_.metaSkills.GetByType(member.value) == nullptr) {
                Whole("MetaSkills", "the skill type " + std::string(member.name) + " has no row");
            }
        }
        for (const MetaSkillVo& skill : tables_.metaSkills.GetData()) {
            // Four level costs need five bonuses. More bonuses than that are reported as well as
            // fewer.
            if (skill.bonuses.size() != skill.levelCosts.size() + 1) {
                AtKey("MetaSkills", skill.id, "Bonuses",
                      engine::text::Format("{0} bonuses for {1} level costs; a skill needs one more bonus than costs",
                                           skill.bonuses.size(), skill.levelCosts.size()));
            }
            // One bonus with no costs satisfies the count above, so a skill without levels needs
            // its own test. With neither bonuses nor costs, both issues appear.
            if (skill.levelCosts.empty()) AtKey("MetaSkills", skill.id, "LevelCosts", "the skill has no levels");
        }
    }

    void CheckTasks() {
        for (const DailyTaskVo& task : tables_.dailyTasks.GetData()) {
            const std::string key = std::to_string(task.id);
            // The event type is what the parsed task counts. None here means that the task could
            // make no progress, even if the name in its TaskType cell is a real member.
            if (task.eventType == EGameEventType::None) {
                AtKey("DailyTasks", key, "TaskType", "the task type counts no game event");
            }
            // A weight of 0 is accepted; only a negative one is reported.
            if (task.chance < 0.0f) AtKey("DailyTasks", key, "Chance", "a task's weight cannot be negative");
            if (task.targetCount <= 0) AtKey("DailyTasks", key, "TaskParams", "the task needs TargetCount above 0");
            // Equal ends hold no level, so 3 to 3 is reported and 3 to 4 passes. Tasks that are
            // not in range mode are left alone, whatever their limits hold.
            if (task.isLevelRangeMode && task.unitLevelRangeMax <= task.unitLevelRangeMin) {
                AtKey("DailyTasks", key, "TaskParams", "UnitLevelRange holds no level");
            }
        }
        for (const NotificationsTimeVo& slot : tables_.notificationsTime.GetData()) {
            if (slot.delaySeconds <= 0)
                AtKey("NotificationsTime", std::to_string(slot.id), "DelaySeconds", "the delay must be above 0");
            if (slot.notificationIds.empty()) {
                AtKey("NotificationsTime", std::to_string(slot.id), "NotificationIds",
                      "the slot names no notification");
            }
        }
    }

    // --- registries

    template <class T>
    static bool HasId(const std::vector<T>& entries, std::string_view id) {
        // Serves the registries whose rows are identified by text. Those identified by an enum
        // member, such as card frames and goods, are searched separately below.
        return std::any_of(entries.begin(), entries.end(), [id](const T& e) { return e.id == id; });
    }

    // Works from the tables towards the pictures: for each row it builds the ids the row calls for
    // and looks them up in the registries. A table row without its picture is reported at the
    // table's cell, while a gap in a fixed list of pictures is reported for the registry file.
    void CheckRegistries() {
        const ResourceDatabase& r = data_.resources;
        data_.resources.ForEachSpriteSlot([this](const SpriteSlot& slot) {
            // An empty id means that the slot names no sprite, which is allowed here. The two
            // loops over goods and goddess sprites have no such exception and look up whatever id
            // they find.
            if (!slot.id.empty() && data_.sprites.Get(slot.id) == nullptr) MissingSprite(slot.id);
        });
        for (const auto& pair : data_.goodResources.goods) {
            if (data_.sprites.Get(pair.value.sprite.id) == nullptr) MissingSprite(pair.value.sprite.id);
        }
        for (const auto& pair : data_.goodResources.openTheGoddessSprites.sprites) {
            if (data_.sprites.Get(pair.value.id) == nullptr) MissingSprite(pair.value.id);
        }

        for (const RoomNodeVo& room : tables_.roomNodes.GetData()) {
            if (!HasId(r.roomTemplates, room.id))
                AtKey("RoomNodes", room.id, "Id", "the room has no row in RoomTemplates");
        }
        for (const MergeNodeVo& node : tables_.mergeNodes.GetData()) {
            if (!HasId(r.unitTemplates, node.id))
                AtKey("MergeNodes", node.id, "Id", "the doll has no row in UnitTemplates");
            if (!HasId(r.unitImages, node.id)) AtKey("MergeNodes", node.id, "Id", "the doll has no row in UnitImages");
        }
        for (const MetaCharacterVo& god : tables_.metaCharacters.GetData()) {
            if (!HasId(r.animatedCharacters, god.id))
                AtKey("Meta", god.id, "Character", "the god has no row in AnimatedCharacters");
            if (!HasId(r.cellTextures, god.id))
                AtKey("Meta", god.id, "Character", "the god has no row in CellTextures");
            if (!data_.goodResources.openTheGoddessSprites.sprites.ContainsKey(god.id)) {
                AtKey("Meta", god.id, "Character", "the god has no row in GoddessSprites");
            }
            // The image and polaroid checks read through this set, so a god without one is
            // reported once and skipped instead of giving an issue for each image.
            const CharacterTextures* set = r.GetCharacterTexturesById(god.id);
            if (set == nullptr) {
                AtKey("Meta", god.id, "Character", "the god has no row in CharacterTextureSets");
                continue;
            }
            // For a god with the id "X" the names are "X", "XHead" and "XSkill" followed by the
            // type name of each skill whose filter admits the god. The skills come from the filter
            // and not from the god's own list, so a skill open to the god needs its image even if
            // the god does not list it.
            std::vector<std::string> names = {god.id, god.id + "Head"};
            for (const MetaSkillVo& skill : tables_.metaSkills.GetData()) {
                if (skill.IsCharacterIdInFilter(god.id)) {
                    names.push_back(god.id + "Skill" + std::string(EnumUtils<EMetaSkillType>::NameOf(skill.type)));
                }
            }
            for (const std::string& name : names) {
                if (!HasId(set->characterImages, name)) {
                    AtKey("Meta", god.id, "Character", "the god has no image \"" + name + "\" in CharacterImages");
                }
            }
            if (set->GetPaloroidNumber() == 0)
                AtKey("Meta", god.id, "Character", "the god has no polaroid in CharacterImages");
        }
        // Asking without an id selects the set that no single god owns, which the registry calls
        // "Base".
        if (r.GetCellTexturesById(std::nullopt) == nullptr)
            Whole(RegistryFile("CellTextures"), "the set \"Base\" is missing");
        for (const TableItemsVo& item : tables_.tableItems.GetData()) {
            const std::string type(EnumUtils<ETableItemType>::NameOf(item.itemType));
            const TableItemTextures& set = r.GetTableItemTextures(item.itemType);
            // The set comes back as a reference, so there is no null to test for. A set that
            // belongs to another type, or one without textures, is taken as not found.
            if (set.tableItemType != item.itemType || set.itemTextures.empty()) {
                AtKey("TableItems", type, "Type", "the artifact has no set in TableItemTextureSets");
                continue;
            }
            // Level 0 has a picture too, so a MaxLevel of 3 calls for four images, ending in _0 to
            // _3.
            for (int level = 0; level <= item.maxLevel; ++level) {
                const std::string name = engine::text::Format("Item{0}_{1}", type, level);
                if (!HasId(set.itemTextures, name))
                    AtKey("TableItems", type, "Type", "the artifact has no image \"" + name + "\"");
            }
        }
        // The empty ball has its own set, with as many levels as the MagicBall row. Without that
        // row there is no level count to go by, and the check is skipped.
        if (const TableItemsVo* ball = tables_.tableItems.GetByType(ETableItemType::MagicBall)) {
            for (int level = 0; level <= ball->maxLevel; ++level) {
                const std::string name = engine::text::Format("ItemMagicBall_{0}", level);
                if (!HasId(r.emptyMagicBall.itemTextures, name)) {
                    Whole(RegistryFile("TableItemImages"), "the empty magic ball has no image \"" + name + "\"");
                }
            }
        }
        for (const std::string& id : kBonusImageIds) {
            if (!HasId(r.bonusImages, id))
                Whole(RegistryFile("BonusImages"), "the bonus picture \"" + id + "\" is missing");
        }
        for (const std::string& id : kGuideGroups) {
            if (!HasId(r.guideTemplates, id))
                Whole(RegistryFile("GuideTemplates"), "the guide group \"" + id + "\" is missing");
        }
        for (const auto& pair : tables_.characterCardsFrames.GetData()) {
            // Compares enum members, so it cannot use HasId. It starts from the frames that have a
            // table row; whether the expected frames have rows at all is checked with the gods.
            const bool found =
                std::any_of(r.cardFrames.begin(), r.cardFrames.end(), [&](const auto& f) { return f.id == pair.key; });
            if (!found) {
                Whole(RegistryFile("CardFrames"),
                      "the frame " + std::string(EnumUtils<ECardFrameType>::NameOf(pair.key)) + " has no sprite");
            }
        }
        for (const EnumMember<EGoodName>& good : EnumUtils<EGoodName>::Members()) {
            const bool inResources = std::any_of(r.IAPOfferGoodSprites.begin(), r.IAPOfferGoodSprites.end(),
                                                 [&](const auto& g) { return g.id == good.value; });
            // A good needs an entry in both collections. Lacking it in one or in both gives the
            // same single issue.
            if (!inResources || !data_.goodResources.goods.ContainsKey(good.value)) {
                Whole(RegistryFile("GoodSprites"), "the good " + std::string(good.name) + " has no sprite");
            }
        }
        for (const BoosterOfferVo& offer : tables_.boosterOffers.GetData()) {
            if (!HasId(r.boosterOfferImages, offer.spriteName)) {
                AtKey("BoosterOffers", std::to_string(offer.id), "SpriteName",
                      "the sprite \"" + offer.spriteName + "\" has no row in BoosterOfferImages");
            }
        }
        for (const DailyTaskVo& task : tables_.dailyTasks.GetData()) {
            if (!HasId(r.dailyTaskRewardImages, task.spriteId)) {
                AtKey("DailyTasks", std::to_string(task.id), "SpriteId",
                      "the sprite \"" + task.spriteId + "\" has no row in DailyTaskRewardImages");
            }
        }
        for (const DailyTasksRewardVo& reward : tables_.dailyTasksRewards.GetData()) {
            // A reward has one picture for each state, so the sprite id "Box" would need both
            // "Box_Open" and "Box_Close".
            for (const char* state : {"_Open", "_Close"}) {
                if (!HasId(r.dailyTaskRewardImages, reward.spriteId + state)) {
                    AtKey("DailyTasksRewards", std::to_string(reward.completedTasksCount), "SpriteId",
                          "the sprite \"" + reward.spriteId + state + "\" has no row in DailyTaskRewardImages");
                }
            }
        }
        // The default sprite matters only when there are achievements to show, so an empty table
        // asks for none.
        if (!data_.tables.achievements.GetData().empty() &&
            data_.sprites.Get(data_.tables.achievements.DefaultSprite()) == nullptr) {
            MissingSprite(data_.tables.achievements.DefaultSprite());
        }
    }

    void MissingSprite(const std::string& id) {
        // Several slots, goods and achievements can name the same sprite. The set is shared by all
        // of them, so a sprite is reported once however often it is named.
        if (reportedSprites_.insert(id).second) {
            Whole(RegistryFile("Sprites"),
                  "the sprite \"" + id + "\" is named by a registry but is not in the catalogue");
        }
    }

    // --- localization

    void CheckLocalization() {
        // The localization sheet is read here from its own file and not taken from the load
        // report. The method first checks the sheet itself while gathering its keys, and then asks
        // for each key that the tables and the code need.
        const std::filesystem::path file = assets_ / "worksheets" / "localization" / "Data.csv";
        std::string error;
        const auto sheet = ReadWorksheetFile(file, "Key", &error);
        if (!sheet) {
            issues_.push_back(error);
            // Without the sheet every needed key would look absent, so one issue about the file
            // replaces hundreds about its keys.
            return;
        }
        const std::string source = sheet->Source();
        const auto header = sheet->Header();
        for (const char* language : {"Ru", "En"}) {
            if (std::none_of(header.begin(), header.end(),
                             [&](const WorksheetCell& c) { return c.text == language; })) {
                Whole(source, std::string("the language column \"") + language + "\" is missing");
            }
        }
        // This is reported but does not end the method. Rows without a "Key" cell are skipped
        // below, so the needed keys are then reported too.
        if (sheet->KeyColumnName() != "Key") Whole(source, "the key column \"Key\" is missing");
        std::set<std::string> keys;
        ForEachTableRow(*sheet, [&](const Row& row) {
            const WorksheetCell* key = CellOf(row, "Key");
            if (key == nullptr) return;
            if (TableParser::IsBlank(key->text)) {
                issues_.push_back(TableErrorMessage(source, key->Position(), key->column, "the key is empty"));
                return;
            }
            // A repeated key is reported at its later row, and the texts of that row are still
            // checked.
            if (!keys.insert(key->text).second) {
                issues_.push_back(
                    TableErrorMessage(source, key->Position(), key->column, "the key \"" + key->text + "\" repeats"));
            }
            for (const char* language : {"Ru", "En"}) {
                const WorksheetCell* text = CellOf(row, language);
                // An absent cell and a blank one count alike, so if a whole language column is
                // absent, each key is reported in addition to the column.
                if (text == nullptr || TableParser::IsBlank(text->text)) {
                    issues_.push_back(TableErrorMessage(source, key->Position(), key->column,
                                                        "the key \"" + key->text + "\" has no " + language + " text"));
                }
            }
        });
        // Asks whether the key exists, not whether it has text. A key with blank texts was already
        // reported in the loop above and is not reported a second time here. The reason goes into
        // the message to show which row or part of the game wants the key.
        auto need = [&](const std::string& key, const std::string& why) {
            if (!keys.contains(key)) Whole(source, "the key \"" + key + "\" is missing (" + why + ")");
        };
        for (const MergeNodeVo& node : tables_.mergeNodes.GetData()) need(node.id + "Name", "the name of a doll");
        for (const MetaCharacterVo& god : tables_.metaCharacters.GetData()) need(god.id + "Name", "the name of a god");
        for (const MetaSkillVo& skill : tables_.metaSkills.GetData()) {
            need(skill.nameId, "the name of the skill " + skill.id);
            need(skill.descriptionId, "the description of the skill " + skill.id);
        }
        for (const TableItemsVo& item : tables_.tableItems.GetData()) {
            const std::string type(EnumUtils<ETableItemType>::NameOf(item.itemType));
            need("TableItem" + type + "Name", "the name of an artifact");
            // The booster's key is shared by all artifacts that carry the booster. If it is
            // absent, each of them gives its own issue, with its type in the reason.
            for (const auto& pair : item.boosters) {
                need("TableItem" + std::string(EnumUtils<EBoosterType>::NameOf(pair.key)) + "BoosterEffect",
                     "a booster effect of the artifact " + type);
            }
        }
        for (const DailyTaskVo& task : tables_.dailyTasks.GetData()) {
            // The text belongs to the task type and not to the row, so tasks of one type need one
            // key between them.
            need("Task" + std::string(EnumUtils<EDailyTaskType>::NameOf(task.taskType)), "the text of a daily task");
        }
        for (const NotificationVo& notification : tables_.notifications.GetData()) {
            need(notification.name, "a notification title");
            need(notification.description, "a notification body");
        }
        for (const AchievementVo& achievement : tables_.achievements.GetData()) {
            need(achievement.descriptionId, "an achievement description");
        }
        for (const BoosterOfferVo& offer : tables_.boosterOffers.GetData()) {
            // The offer's number goes into the middle of the key: offer 7 needs
            // "BoosterOffer7Description".
            need(engine::text::Format("BoosterOffer{0}Description", offer.id), "a booster offer's description");
        }
        // These keys come from the list at the top, since no table row leads to them. A key that
        // code newly names directly must be added there to be checked.
        for (const std::string& key : kUiKeys) need(key, "named by the game's code");
    }

    const GameData& data_;
    // A shortcut to data_.tables, not a copy, so it is valid for as long as the data is.
    const GameTables& tables_;
    const GameDataReport& load_;
    std::filesystem::path assets_;
    std::vector<std::string> issues_;
    std::set<std::string> reportedSprites_;
};

}  // namespace

std::vector<std::string> CheckGameData(const GameData& data, const GameDataReport& load,
                                       const std::filesystem::path& assets) {
    // The checker is a temporary that lives until the call returns, so its references to the
    // arguments stay valid. The list it returns owns its strings and can outlive the data.
    return Checker(data, load, assets).Run();
}

std::vector<std::string> CheckSettingsFiles(const std::filesystem::path& assets) {
    GameSettings gameSettings;
    MergeSettings mergeSettings;
    EnergyServiceSettings energySettings;
    // Stays alive to the end of the function, so it covers both loads below; what they find goes
    // back to the caller as issues.
    engine::log::Capture quiet;
    app::AssetsLoadReport load = app::LoadSettingsFiles(assets, gameSettings, mergeSettings, energySettings);
    std::vector<std::string> issues = std::move(load.problems);
    // A settings file that is absent is not among the load's problems, because the game can run on
    // its defaults. Here it becomes an issue, so that the gap is noticed.
    for (const std::string& file : load.absentSettings) {
        issues.push_back(file + ": the settings file is missing; the game would play with the code defaults");
    }
    DailyDealsCatalogue deals;
    app::AssetsLoadReport dealsLoad;
    // Has to follow the settings load, because it is given the game settings filled there. It gets
    // a report of its own, as the problems of the first have been moved away.
    app::LoadDailyDealsFile(assets, gameSettings, deals, dealsLoad);
    for (std::string& issue : dealsLoad.problems) issues.push_back(std::move(issue));
    return issues;
}

ValidationReport ValidateGameData(const std::filesystem::path& assets) {
    ValidationReport report;
    auto data = std::make_unique<GameData>();
    const auto start = std::chrono::steady_clock::now();
    const GameDataReport load = LoadGameData(*data, assets);
    // The clock is read before any check runs, so the figure covers the loading alone.
    report.loadMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    report.worksheetCount = static_cast<int>(load.worksheets.size());
    // Copied and not moved, because the load report is passed on to the checks below. The load's
    // problems come first in the list, then the table checks, then the settings files.
    report.issues = load.problems;
    for (std::string& issue : CheckGameData(*data, load, assets)) report.issues.push_back(std::move(issue));
    for (std::string& issue : CheckSettingsFiles(assets)) report.issues.push_back(std::move(issue));
    return report;
}

}  // namespace game

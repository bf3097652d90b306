#!/usr/bin/env python3
"""Writes the game-data worksheets (CSV) from the tuning below.

Run from the repository root: python3 assets/worksheets/authoring/make_worksheets.py
The CSV files are the edit-time source the game reads; this script is the
place to retune the economy and regenerate them in one go.
"""
import csv
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
REGISTRIES = os.path.join(ROOT, "registries")
LOCALIZATION = os.path.join(ROOT, "localization")

# ---------------------------------------------------------------- helpers


def write(folder, name, header, rows):
    path = os.path.join(folder, name + ".csv")
    with open(path, "w", newline="", encoding="utf-8") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(header)
        for row in rows:
            writer.writerow(row)


def exponent_form(value):
    """A positive amount as "cE+e" with at most three significant digits."""
    if value == 0:
        return "0"
    e = int(math.floor(math.log10(value)))
    c = round(value / 10 ** e, 2)
    if c >= 10:
        c /= 10
        e += 1
    text = ("%.2f" % c).rstrip("0").rstrip(".")
    return "%sE+%d" % (text, e)


def hex_color(h, s, v):
    """HSV (0..1) to "#RRGGBB"."""
    i = int(h * 6) % 6
    f = h * 6 - int(h * 6)
    p, q, t = v * (1 - s), v * (1 - f * s), v * (1 - (1 - f) * s)
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]
    return "#%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255))


LOC = []  # (key, ru, en)


def loc(key, ru, en):
    LOC.append((key, ru, en))


# ---------------------------------------------------------------- the world

ROOMS = [
    # chain id, room id, category, background, theme colour hue
    ("Chain-01", "Room-01", "Doll", "room.nursery", 0.93),
    ("Chain-02", "Room-02", "Zombie", "room.attic", 0.30),
    ("Chain-03", "Room-03", "Monster", "room.cellar", 0.72),
]
NODES_PER_CHAIN = 15
WORLD_LEVELS = NODES_PER_CHAIN * len(ROOMS)

DOLL_NAMES = [
    # Nursery: cloth and porcelain dolls
    [("Пуговка", "Button Baby"), ("Тряпичка", "Rag Tot"), ("Носочек", "Sock Sprite"), ("Пряжа", "Yarn Girl"),
     ("Малышка в чепце", "Bonnet Babe"), ("Фарфоровая крошка", "Porcelain Pip"), ("Мисс Шкатулка", "Music Box Miss"),
     ("Кружевная леди", "Lace Lady"), ("Оловянный солдатик", "Tin Soldier"), ("Бархатная герцогиня", "Velvet Duchess"),
     ("Заводная красавица", "Clockwork Belle"), ("Королева марионеток", "Marionette Queen"),
     ("Лунная невеста", "Moonlit Bride"), ("Хрустальная императрица", "Crystal Empress"),
     ("Фарфоровая богиня", "Porcelain Goddess")],
    # Attic: stitched undead dolls
    [("Штопыш", "Stitched Stub"), ("Латка", "Patchy"), ("Глаз-пуговица", "Button-Eye"), ("Плесневелая Молли", "Moldy Molly"),
     ("Скрипучий Джек", "Creaky Jack"), ("Пыльная Дора", "Dusty Dora"), ("Могильная Грета", "Grave Greta"),
     ("Пустой Гарольд", "Hollow Harold"), ("Скорбная Мейбл", "Mourning Mabel"), ("Гнилая Роза", "Rotten Rosa"),
     ("Костяной барон", "Bone Baron"), ("Склепная графиня", "Crypt Countess"), ("Гувернантка-упырь", "Ghoul Governess"),
     ("Чумная принцесса", "Plague Princess"), ("Императрица нежити", "Undead Empress")],
    # Cellar: monster puppets
    [("Теневой бесёнок", "Shadow Imp"), ("Рогатый хоб", "Horned Hob"), ("Щупальцевый малыш", "Tentacle Tot"),
     ("Клыкастая фея", "Fang Fairy"), ("Мрачный гоблин", "Gloom Goblin"), ("Баронесса-мышь", "Bat Baroness"),
     ("Болотная сирена", "Swamp Siren"), ("Рыцарь кошмаров", "Nightmare Knight"), ("Паучья провидица", "Spider Seer"),
     ("Ткачиха призраков", "Wraith Weaver"), ("Шут бездны", "Abyss Jester"), ("Демон-герцог", "Demon Duke"),
     ("Королева химер", "Chimera Queen"), ("Архонт пустоты", "Void Archon"), ("Древний идол", "Eldritch Idol")],
]
DOLL_SHAPES = ["circle", "teardrop", "heart", "star", "diamond", "hexagon", "flower", "shield", "crescent",
               "crown", "bell", "butterfly", "moon", "gem", "sun"]


def doll_id(level):  # level from 1
    return "Doll-%02d" % level


def world_levels():
    for room_index, room in enumerate(ROOMS):
        for i in range(NODES_PER_CHAIN):
            yield room_index, i, room_index * NODES_PER_CHAIN + i + 1


# ---------------------------------------------------------------- economy
#
# A doll of level L earns INCOME_BASE x INCOME_GROWTH^(L-1) gold a second; a
# merge of two dolls thus gives 5 % more income and frees a cell. The doll
# shop's base price grows a little faster (PRICE_GROWTH), so that a purchase
# costs 20 seconds of its own doll's income at level 1 and about 2 hours at
# level 45, before the shop's factor of 2 per earlier purchase. Spawning and
# merging alone give a new level in a room every 10 s x 2^(k-1) (k: the level
# within the room): seconds at first, minutes by level 5, hours by level 10
# and days at the top.

INCOME_BASE = 1.0
INCOME_GROWTH = 2.1
PRICE_BASE = 20.0
PRICE_GROWTH = 2.4


def income(level):
    return INCOME_BASE * INCOME_GROWTH ** (level - 1)


def start_price(level):
    return PRICE_BASE * PRICE_GROWTH ** (level - 1)


# ---------------------------------------------------------------- gods

GODS = [
    # id, ru name, en name, hue, opening price
    ("Nyxa", "Никса", "Nyxa", 0.78, 0),
    ("Velora", "Велора", "Velora", 0.08, 1e6),
    ("Moriel", "Мориэль", "Moriel", 0.55, 1e12),
    ("Sabira", "Сабира", "Sabira", 0.35, 1e18),
    ("Ondine", "Ондина", "Ondine", 0.62, 1e24),
]
GOD_LEVELS = 100
POLAROIDS_PER_GOD = 5

SKILLS = [
    # type, level costs, extra level, bonus list name, bonuses, filter, required skill,
    # display text, ru name, en name, ru description, en description
    ("Influence", [1, 2, 3, 5, 8], True, "Bonuses", [0, 1, 2, 3, 4, 5], [], "",
     "Blessed cells: {level}", "Влияние", "Influence",
     "Благословляет клетки поля", "Blesses cells of the field"),
    ("Perfection", [1, 2, 4, 6, 9, 12], True, "GoldIncomeMultiplier", [1, 1.25, 1.5, 2, 2.5, 3, 4], [], "Influence",
     "Income on blessed cells x{bonus}", "Совершенство", "Perfection",
     "Куклы на благословлённых клетках приносят больше золота", "Dolls on blessed cells earn more gold"),
    ("Endowment", [2, 4, 6], False, "Bonuses", [0, 1, 2, 3], [], "",
     "Level {level}", "Дарование", "Endowment", "Сила дара богини", "The strength of the goddess's gift"),
    ("Patronage", [2, 4, 6], False, "Bonuses", [0, 1, 2, 3], [], "",
     "Level {level}", "Покровительство", "Patronage", "Покровительство богини", "The goddess's patronage"),
    ("Destruction", [5], False, "Bonuses", [0, 1], ["Moriel", "Sabira", "Ondine"], "",
     "Destruction unlocked", "Разрушение", "Destruction", "Открывает силу разрушения", "Unlocks the power of destruction"),
    ("Condescension", [2, 4, 6], False, "Bonuses", [0, 1, 2, 3], [], "",
     "Level {level}", "Снисхождение", "Condescension", "Милость к смертным", "Mercy towards mortals"),
    ("Favor", [3, 6, 9], True, "Bonuses", [0, 1, 2, 3], ["Nyxa", "Velora", "Moriel"], "",
     "Extra cells: {level}", "Благосклонность", "Favor", "Добавляет клетку в комнату", "Adds a cell to the room"),
    ("Remuneration", [2, 4, 6], False, "Bonuses", [0, 1, 2, 3], [], "",
     "Level {level}", "Вознаграждение", "Remuneration", "Награда за верность", "A reward for devotion"),
    ("Retribution", [3, 6, 9], False, "Bonuses", [0, 1, 2, 3], ["Moriel", "Ondine"], "",
     "Level {level}", "Возмездие", "Retribution", "Кара для злых духов", "Punishment for evil spirits"),
    ("Shamanism", [3, 6, 9], False, "Bonuses", [0, 1, 2, 3], ["Velora", "Ondine"], "",
     "Level {level}", "Шаманство", "Shamanism", "Древние обряды", "Ancient rites"),
    ("Occult", [3, 6, 9], False, "Bonuses", [0, 1, 2, 3], ["Sabira", "Ondine"], "",
     "Level {level}", "Оккультизм", "Occult", "Тайные знания", "Hidden knowledge"),
    ("UnitSale", [1, 2, 3, 4, 5], False, "UnitPriceMultiplier", [1, 0.95, 0.9, 0.85, 0.8, 0.75], [], "",
     "Doll prices {bonusPercent}%", "Распродажа", "Doll Sale", "Куклы в магазине дешевле", "Dolls cost less in the shop"),
    ("MergeExperience", [1, 2, 3, 4, 5], False, "MergeExperienceChance", [0, 0.02, 0.04, 0.06, 0.08, 0.1], [], "",
     "Double experience: {bonusPercent}%", "Мудрость слияния", "Merge Wisdom",
     "Шанс получить двойной опыт за слияние", "A chance of double experience for a merge"),
    ("MergeCrystal", [1, 2, 3, 4, 5], False, "MergeCrystalChance", [0, 0.005, 0.01, 0.015, 0.02, 0.03], [], "",
     "Crystal chance: {bonusPercent}%", "Кристальное слияние", "Crystal Merge",
     "Шанс получить кристалл за слияние", "A chance of a crystal for a merge"),
    ("BetterGiftChance", [1, 2, 3, 4, 5], False, "BetterGiftChance", [0, 0.02, 0.04, 0.06, 0.08, 0.1], [], "",
     "Better gifts: {bonusPercent}%", "Щедрые дары", "Generous Gifts",
     "Шанс, что подарок будет на уровень выше", "A chance that a gift is one level higher"),
    # Box levels are whole: the boosters' sum is rounded (half to even), so
    # every level adds a whole doll level.
    ("BetterUnit", [5, 10, 15], False, "Bonuses", [0, 1, 2, 3], [], "UnitSale",
     "Better dolls +{bonus}", "Лучшие куклы", "Better Dolls",
     "Новые куклы появляются на уровень выше", "New dolls appear a level higher"),
    ("IncomeMultiplier", [1, 2, 3, 4, 5, 6], False, "Bonuses", [1, 1.1, 1.2, 1.35, 1.5, 1.75, 2], [], "",
     "Income x{bonus}", "Богатство", "Wealth", "Умножает доход", "Multiplies income"),
    ("CharacterXpMultiplier", [1, 2, 3, 4], False, "Bonuses", [1, 1.1, 1.2, 1.35, 1.5], [], "",
     "Goddess experience x{bonus}", "Преданность", "Devotion",
     "Богини получают больше опыта", "Goddesses gain more experience"),
    # Whole spawn points off the box countdown (of "spawn_points", 10 at start).
    ("SpawnBallTime", [4, 8], False, "Bonuses", [0, 1, 2], [], "",
     "Faster boxes: -{bonus}", "Быстрые коробки", "Swift Boxes",
     "Коробки с куклами появляются быстрее", "Doll boxes appear sooner"),
    ("GiftBoxChance", [1, 2, 3, 4], False, "Bonuses", [0, 0.02, 0.04, 0.06, 0.08], [], "",
     "Gift chance +{bonusPercent}%", "Подарки", "Gifts", "Чаще появляются подарки", "Gifts appear more often"),
    ("DamageBase", [1, 2, 3, 4, 5], False, "Bonuses", [0, 1, 2, 3, 4, 5], [], "",
     "Damage to spirits +{bonus}", "Сила удара", "Striking Power",
     "Больше урона злым духам", "More damage to evil spirits"),
    ("DamageMult", [2, 4, 6, 8], False, "Bonuses", [1, 1.1, 1.25, 1.5, 2], [], "DamageBase",
     "Damage to spirits x{bonus}", "Ярость", "Fury", "Умножает урон злым духам", "Multiplies damage to evil spirits"),
]

# The loot of one level-up from each artifact level, and the loot ids of each artifact's slots.
ARTIFACT_LOOT_COSTS = [(2, 1, 0), (3, 2, 0), (4, 3, 1), (6, 4, 1), (8, 6, 2), (10, 8, 2), (13, 10, 3), (16, 12, 4),
                       (20, 15, 5), (25, 18, 6)]
ARTIFACT_LOOT_IDS = [
    ("DemonicBook", ("loot_candle", "loot_feather", "loot_rune")),
    ("AlchemySet", ("loot_herb", "loot_button", "loot_amulet")),
    ("SummoningScroll", ("loot_needle", "loot_candle", "loot_rune")),
    ("MagicBall", ("loot_thread", "loot_feather", "loot_eye")),
]

ARTIFACTS = [
    # type, ru name, en name, boosters, open from start
    ("DemonicBook", "Демоническая книга", "Demonic Book",
     "Income{1/1.05/1.1/1.15/1.2/1.3/1.4/1.5/1.65/1.8/2}", True),
    ("AlchemySet", "Алхимический набор", "Alchemy Set",
     "SpawnTimerSpeed{1/1.03/1.06/1.1/1.15/1.2/1.25/1.3/1.4/1.5/1.6}", False),
    ("SummoningScroll", "Свиток призыва", "Summoning Scroll",
     "GiftBoxChance{0/0.01/0.02/0.03/0.04/0.05/0.06/0.07/0.08/0.09/0.1}", False),
    ("MagicBall", "Магический шар", "Magic Ball",
     "EvilSpiritDamage{0/1/2/3/4/5/6/8/10/12/15}", False),
]
ARTIFACT_MAX_LEVEL = 10
ARTIFACT_PRICES = [5, 10, 20, 35, 55, 80, 110, 150, 200, 260]
BOOSTER_EFFECTS = {
    "Income": ("Доход от кукол", "Doll income"),
    "SpawnTimerSpeed": ("Скорость появления коробок", "Box spawn speed"),
    "GiftBoxChance": ("Шанс подарка", "Gift chance"),
    "EvilSpiritDamage": ("Урон злым духам", "Damage to evil spirits"),
}

# ---------------------------------------------------------------- tables


def merge_tables():
    chains, nodes, units = [], [], []
    for room_index, (chain_id, room_id, category, _, _) in enumerate(ROOMS):
        ids = [doll_id(room_index * NODES_PER_CHAIN + i + 1) for i in range(NODES_PER_CHAIN)]
        start_from = ROOMS[room_index - 1][0] if room_index > 0 else ""
        end_with = ROOMS[room_index + 1][0] if room_index + 1 < len(ROOMS) else ""
        chains.append([chain_id, category, "/".join(ids), start_from, end_with])
    for room_index, i, level in world_levels():
        nodes.append([doll_id(level), ROOMS[room_index][2], level])
        low = 2 + (i % 4) * 0.5
        units.append([doll_id(level), "%g/%g" % (low, low + 3)])
    write(ROOT, "MergeChains", ["Id", "Category", "Nodes", "StartFrom", "EndWith"], chains)
    write(ROOT, "MergeNodes", ["Id", "Category", "Type"], nodes)
    write(ROOT, "Units", ["Id", "BehaviourPauseRange"], units)
    write(ROOT, "RoomNodes", ["Id", "MergeChains"], [[r[1], r[0]] for r in ROOMS])
    write(ROOT, "WorldNodes", ["Id", "FirstChain", "SecondChain", "ThirdChain"],
          [["World-01", ROOMS[0][0], ROOMS[1][0], ROOMS[2][0]]])
    write(ROOT, "WorldChain", ["Id", "Nodes"], [["Main", "World-01"]])


def grid_table():
    # Cells in the order a room gains them, keeping the grid a near-square
    # portrait rectangle: 3x2 (the 6 start cells), 3x3, 3x4, 4x4, 4x5, 5x5,
    # 5x6, 5x7. The last row is never a cell (a table of n rows lets a room
    # grow to n - 1 cells).
    cells = [(x, y) for y in range(2) for x in range(3)]
    cells += [(x, 2) for x in range(3)]
    cells += [(x, 3) for x in range(3)]
    cells += [(3, y) for y in range(4)]
    cells += [(x, 4) for x in range(4)]
    cells += [(4, y) for y in range(5)]
    cells += [(x, 5) for x in range(5)]
    cells += [(x, 6) for x in range(5)]
    cells.append((0, 7))
    assert len(cells) == len(set(cells)) == 36
    write(ROOT, "GridSettings", ["Id", "Position"], [[i, "%d/%d" % c] for i, c in enumerate(cells)])


def level_tables():
    rows = []
    for level in range(1, WORLD_LEVELS + 1):
        crystal_price = int(round(4 * 1.09 ** (level - 1)))
        low = 1 + (level - 1) // 10
        high = low + 1 + (level - 1) // 15
        rows.append([level, exponent_form(income(level)), exponent_form(start_price(level)), crystal_price,
                     "%d/%d" % (low, high)])
    write(ROOT, "Levels", ["Level", "Income", "StartPrice", "CrystalPrice", "CrystalIncomeRange"], rows)
    write(ROOT, "IncomeMultipliers", ["Multiplier", "Chance", "BoostedChance"],
          [[1, 70, 35], [2, 20, 30], [3, 6, 18], [5, 3, 12], [10, 1, 5]])


BOOSTER_OFFERS = [
    # id, type, value, seconds, sprite, crystals, ru text, en text
    (1, "ClickBooster", 2, 90, "BoosterClick", 10, "Каждое касание кнопки двигает отсчёт вдвое дальше",
     "Every tap on the spawn button counts twice"),
    (2, "PuppetBooster", 1, 90, "BoosterPuppet", 15, "Куклы появляются на {Value} уровень выше",
     "Dolls spawn {Value} level higher"),
    (3, "GoldBooster", 2, 60, "BoosterGold", 15, "Куклы приносят в {Value} раза больше золота",
     "Dolls earn x{Value} gold"),
    (4, "AutoTap", 1, 90, "BoosterAutoTap", 10, "Кнопка появления нажимается сама",
     "The spawn button taps itself"),
    (5, "AutoMerge", 1, 90, "BoosterAutoMerge", 20, "Куклы объединяются сами", "Dolls merge by themselves"),
    (6, "Income", 2, 120, "BoosterIncome", 25, "Доход x{Value}", "Income x{Value}"),
]


def shop_tables():
    rows = []
    crystal_packs = [(80, 99), (450, 499), (1000, 999), (2200, 1999), (6000, 4999)]
    for i, (crystals, cents) in enumerate(crystal_packs):
        rows.append([len(rows) + 1, "Crystals", "Consumable", cents, "RealCurrency", "%d/0" % crystals, "Crystal", ""])
    for hours, crystals in [(1, 20), (4, 60), (12, 150)]:
        rows.append([len(rows) + 1, "Gold", "Crystals", crystals, "Crystal", "0/0", "Gold",
                     "ForPeriodOfTime{%d}" % hours])
    for level, crystals in [(3, 15), (6, 30), (9, 60)]:
        rows.append([len(rows) + 1, "DailyDeals", "Crystals", crystals, "Crystal", "1/0", "Unit",
                     "LevelOfUnit{%d}" % level])
    write(ROOT, "InAppShop", ["Id", "Type", "PurchaseType", "Price", "PriceType", "Award", "AwardType", "Params"], rows)

    write(ROOT, "BoosterOffers", ["Id", "Type", "Value", "Time", "SpriteName", "CrystalPrice"],
          [[o[0], o[1], o[2], o[3], o[4], o[5]] for o in BOOSTER_OFFERS])

    write(ROOT, "TableItems", ["Type", "Boosters", "UpgradePrice", "MaxLevel", "Is open from start"],
          [[a[0], a[3], "/".join(str(p) for p in ARTIFACT_PRICES), ARTIFACT_MAX_LEVEL, "TRUE" if a[4] else "FALSE"]
           for a in ARTIFACTS])

    # The loot each artifact level costs (slots x, y, z) and which loot fills the slots.
    write(ROOT, "ArtefactLevelingDatabase", ["Level", "x", "y", "z"],
          [[level, x, y, z] for level, (x, y, z) in enumerate(ARTIFACT_LOOT_COSTS)])
    write(ROOT, "ArtefactLootId", ["Artefact", "x_id", "y_id", "z_id"],
          [[kind] + list(ids) for kind, ids in ARTIFACT_LOOT_IDS])

    write(ROOT, "OfflinePopupLevels", ["Level", "Content", "CrystalPrice", "CanWatchAd"],
          [[1, "2-50/3-30/5-20", 10, "TRUE"],
           [2, "2-40/3-35/5-20/10-5", 20, "TRUE"],
           [3, "3-45/5-35/10-20", 40, "FALSE"],
           [4, "5-50/10-35/20-15", 80, "FALSE"]])


def god_tables():
    steps = [1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100]
    meta = []
    for index, (god, _, _, hue, price) in enumerate(GODS):
        levels = "/".join("%d-%d-%d" % (lvl, int(round(100 * 1.6 ** k)), 1 + k // 3) for k, lvl in enumerate(steps))
        skills = "/".join(s[0] for s in SKILLS if not s[5] or god in s[5])
        tiles = "/".join("Tile-%s-%d" % (god, t) for t in range(1, 4))
        colors = "/".join(hex_color(hue, s, v) for s, v in [(0.25, 1.0), (0.5, 0.95), (0.8, 0.85)])
        meta.append([god, levels, skills, tiles, exponent_form(price) if price else "0", 1, colors])
    write(ROOT, "Meta", ["Character", "Levels", "Skills", "Tiles", "Price", "Show", "PerfectionColors"], meta)

    rows = []
    for level in range(1, GOD_LEVELS + 1):
        rows.append([level] + [exponent_form(100 * 100 ** i * 1.12 ** (level - 1)) for i in range(len(GODS))])
    write(ROOT, "MetaCharacterLevels", ["Level"] + [g[0] for g in GODS], rows)

    skills = []
    for s in SKILLS:
        (kind, costs, extra, list_name, bonuses, filt, required, display, _, _, _, _) = s
        assert len(bonuses) == len(costs) + 1, kind
        skills.append([kind, required, "Skill%sName" % kind, "Skill%sDescription" % kind,
                       "/".join(str(c) for c in costs), "/".join(filt),
                       "%s{%s}" % (list_name, "/".join("%g" % b for b in bonuses)),
                       display, "MAX: " + display, "TRUE" if extra else "FALSE", 10, 1.5])
    write(ROOT, "MetaSkills", ["Id", "RequiredSkill", "NameId", "DescriptionId", "LevelCosts", "CharacterFilter",
                               "Bonuses", "DisplayText", "MaxDisplayText", "IsExtraLevel", "BaseCrystalPrice",
                               "CrystalPriceGrowth"], skills)

    tiles = []
    for index, (god, _, _, _, _) in enumerate(GODS):
        for t in range(1, 4):
            scale = 10 ** index * t
            tiles.append(["Tile-%s-%d" % (god, t), "/".join(str(scale * m) for m in (10, 25, 60)),
                          "/".join(str(scale * m) for m in (100, 300, 900))])
    write(ROOT, "MetaTiles", ["Id", "Income", "Cost"], tiles)

    write(ROOT, "LevelCharacterAndHimCardFrame", ["Card frame", "Starting from the level"],
          [["Wood", 1], ["Silver", 25], ["Gold", 60]])
    write(ROOT, "AltarUpgradeDependency", ["Id", "AltarUpgradeId", "ParentUpgradeId", "RequiredParentLevel"],
          [[1, 2, 1, 5], [2, 3, 2, 10], [3, 4, 3, 15], [4, 5, 3, 20]])


DAILY_TASKS = [
    # id, sprite, type, params, chance
    (1, "TaskMerge", "MergeUnitCount", "TargetCount{20};CrystalReward{2};IncomeTimeGoldReward{300}", 1),
    (2, "TaskMerge", "MergeUnitCount", "TargetCount{50};CrystalReward{4};IncomeTimeGoldReward{600}", 0.8),
    (3, "TaskMerge", "MergeUnitCount", "TargetCount{120};CrystalReward{8};IncomeTimeGoldReward{1200}", 0.4),
    (4, "TaskUnbox", "UnboxUnitCount", "TargetCount{30};CrystalReward{2};IncomeTimeGoldReward{300}", 1),
    (5, "TaskUnbox", "UnboxUnitCount", "TargetCount{80};CrystalReward{5};IncomeTimeGoldReward{900}", 0.6),
    (6, "TaskCreate", "CreateUnitCount", "TargetCount{40};CrystalReward{3};IncomeTimeGoldReward{450}", 0.8),
    (7, "TaskCreateLevel", "CreateUnitLevelCount",
     "TargetCount{5};IsLevelRangeMode{true};UnitLevelRange{3,6};IsUnitIcon{true};CrystalReward{4};"
     "IncomeTimeGoldReward{600}", 0.7),
    (8, "TaskOpen", "OpenUnitCount", "TargetCount{1};CrystalReward{5};IncomeTimeGoldReward{900}", 0.3),
    (9, "TaskMergeLevel", "MergeUnitLevelCount",
     "TargetCount{10};IsLevelRangeMode{true};UnitLevelRange{2,5};IsUnitIcon{true};CrystalReward{3};"
     "IncomeTimeGoldReward{450}", 0.8),
    (10, "TaskMergeLevel", "MergeUnitLevelCount",
     "TargetCount{3};UnitLevel{7};IsStaticLevel{true};IsUnitIcon{true};CrystalReward{6};"
     "IncomeTimeGoldReward{1200}", 0.4),
    (11, "TaskPlayTime", "PlayTimeSeconds", "TargetCount{300};CrystalReward{2};IncomeTimeGoldReward{300}", 1),
    (12, "TaskPlayTime", "PlayTimeSeconds", "TargetCount{900};CrystalReward{4};IncomeTimeGoldReward{900}", 0.6),
    (13, "TaskPlayTime", "PlayTimeSeconds", "TargetCount{1800};CrystalReward{8};IncomeTimeGoldReward{1800}", 0.3),
]
DAILY_REWARDS = [(1, 2, 300, "DailyReward1"), (2, 5, 900, "DailyReward2"), (3, 10, 1800, "DailyReward3"),
                 (4, 20, 3600, "DailyReward4")]
NOTIFICATIONS = [
    (1, "Куклы заскучали", "Dolls miss you", "Загляни в детскую — там новые коробки!",
     "Drop by the nursery: new boxes are waiting!"),
    (2, "Золото копится", "Gold is piling up", "Твои куклы заработали много золота.",
     "Your dolls have earned plenty of gold."),
    (3, "Энергия восстановлена", "Energy restored", "Энергии снова хватает на новые коробки.",
     "You have energy for new boxes again."),
    (4, "Богиня ждёт", "A goddess awaits", "Алтарь готов к новому ритуалу.", "The altar is ready for a new ritual."),
    (5, "Новые задания", "New tasks", "Появились новые ежедневные задания.", "New daily tasks are in."),
    (6, "Злой дух рядом", "An evil spirit is near", "Прогони духа, пока он не унёс твою добычу!",
     "Chase the spirit away before it takes your loot!"),
]


def task_tables():
    write(ROOT, "DailyTasks", ["Id", "SpriteId", "TaskType", "TaskParams", "Chance"],
          [list(t) for t in DAILY_TASKS])
    write(ROOT, "DailyTasksRewards", ["CompletedTasksCount", "GoldReward", "CrystalReward", "IncomeTimeGoldReward",
                                      "SpriteId"],
          [[r[0], "0", r[1], r[2], r[3]] for r in DAILY_REWARDS])
    write(ROOT, "Notifications", ["Id", "Name", "Description"],
          [[n[0], "Notification%dTitle" % n[0], "Notification%dBody" % n[0]] for n in NOTIFICATIONS])
    write(ROOT, "NotificationsTime", ["Id", "NotificationIds", "DelaySeconds"],
          [[1, "1;2", 3600], [2, "2;3", 14400], [3, "4;5", 86400], [4, "1;4;6", 259200]])
    achievements = []
    for kind in ["MergeUnitCount", "UnboxUnitCount", "CreateUnitCount", "CreateUnitLevelCount", "OpenUnitCount",
                 "MergeUnitLevelCount"]:
        for tier, (count, crystals) in enumerate([(50, 5), (500, 15), (5000, 50)], start=1):
            if kind == "OpenUnitCount":
                count = [5, 20, 45][tier - 1]
            achievements.append(["%s_%d" % (kind, tier), kind, tier, count, "Achievement",
                                 "Achievement%sDescription" % kind, crystals])
    write(ROOT, "Achievements", ["Id", "AchievementType", "Tier", "NumOccurence", "SpriteId", "DescriptionId",
                                 "CrystalAmount"], achievements)
    write(ROOT, "MagicCauldronItems", ["Id", "RewardType", "MaxAmount", "MinAmount"],
          [["CauldronGold", "Gold", 600, 120], ["CauldronCrystal", "Crystal", 5, 1], ["CauldronUnit", "Unit", 3, 1]])
    write(ROOT, "DollVoodoo", ["LevelUnit", "BoostTime", "ReducingTimeOn"],
          [[level, 30 + 15 * level, 5 + 2 * level] for level in range(1, 11)])
    # The evil spirits: the later types need higher dolls, most may come as a boss.
    write(ROOT, "Monsters", ["Id", "MinUnitLevel", "TypeId", "IsBossVersionEnabled", "BossChance"],
          [[1, 0, "Imp", "True", "10%"], [2, 0, "Wisp", "False", ""], [3, 3, "Banshee", "True", "15%"],
           [4, 5, "Gargoyle", "True", "20%"], [5, 8, "Wraith", "True", "25%"]])


# ---------------------------------------------------------------- registries

SPRITES = []  # id, shape, colour, accent, label, size


def sprite(sprite_id, shape, color, accent, label="", size=(128, 128)):
    SPRITES.append([sprite_id, shape, color, accent, label, "%d/%d" % size])
    return sprite_id


def registries():
    boxes = {}
    for name, shape, hue in [("common", "box", 0.08), ("special", "box", 0.83), ("gift", "gift", 0.97),
                             ("blue", "box", 0.6), ("energy", "chest", 0.15), ("starter", "chest", 0.1),
                             ("loot", "chest", 0.45), ("artifact", "chest", 0.75), ("growth", "chest", 0.33)]:
        boxes[name] = sprite("box." + name, shape, hex_color(hue, 0.55, 0.9), hex_color(hue, 0.8, 0.5))
    rooms = []
    for chain_id, room_id, _, background, hue in ROOMS:
        sprite(background, "panel", hex_color(hue, 0.18, 0.35), hex_color(hue, 0.3, 0.55), "", (1080, 1920))
        rooms.append([room_id, background, boxes["common"], boxes["special"], boxes["gift"], boxes["blue"],
                      boxes["energy"], boxes["starter"], boxes["loot"], boxes["artifact"], boxes["growth"]])
    write(REGISTRIES, "RoomTemplates", ["Id", "Background", "Box", "SpecialBox", "GiftBox", "BlueBox", "EnergyChest",
                                        "StarterChest", "LootChest", "ArtifactChest", "FastGrowthChest"], rooms)

    unit_templates, unit_images = [], []
    for room_index, i, level in world_levels():
        hue = (ROOMS[room_index][4] + i / NODES_PER_CHAIN * 0.85) % 1.0
        sid = sprite("doll.%02d" % level, DOLL_SHAPES[i], hex_color(hue, 0.55 + 0.02 * i, 0.95),
                     hex_color((hue + 0.5) % 1.0, 0.7, 0.6), str(level))
        unit_templates.append([doll_id(level), sid, "%g" % (0.78 + 0.01 * i)])
        unit_images.append([doll_id(level), sid])
    write(REGISTRIES, "UnitTemplates", ["Id", "Sprite", "Scale"], unit_templates)
    write(REGISTRIES, "UnitImages", ["Id", "Sprite"], unit_images)

    skill_icons = {}
    for k, s in enumerate(SKILLS):
        skill_icons[s[0]] = sprite("skill." + s[0].lower(), "icon", hex_color(k / len(SKILLS), 0.5, 0.9),
                                   "#FFFFFF", s[0][:2])
    figures, sets, images, cells, goddess = [], [], [], [], []
    cell_states = ["None", "Main", "SubSelect", "MainSelect", "Broken"]
    state_look = {"None": (0.05, 0.3), "Main": (0.2, 0.85), "SubSelect": (0.45, 0.95), "MainSelect": (0.7, 1.0),
                  "Broken": (0.1, 0.45)}

    def cell_row(set_id, hue):
        row = [set_id]
        for state in cell_states:
            s, v = state_look[state]
            row.append(sprite("cell.%s.%s" % (set_id.lower(), state.lower()), "roundedSquare",
                              hex_color(hue, s, v), hex_color(hue, s + 0.2, v * 0.7)))
        return row

    cells.append(cell_row("Base", 0.1))
    for god, _, en, hue, _ in GODS:
        g = god.lower()
        body = sprite("god.%s.body" % g, "figure", hex_color(hue, 0.5, 0.9), hex_color(hue, 0.8, 0.4), "", (512, 768))
        head = sprite("god.%s.head" % g, "portrait", hex_color(hue, 0.35, 0.95), hex_color(hue, 0.8, 0.4), en[0],
                      (256, 256))
        figures.append([god, body, head])
        sets.append([god, "0/0.1"])
        images.append([god, god, body])
        images.append([god + "Head", god, head])
        for s in SKILLS:
            if not s[5] or god in s[5]:
                images.append(["%sSkill%s" % (god, s[0]), god, skill_icons[s[0]]])
        for n in range(1, POLAROIDS_PER_GOD + 1):
            images.append(["%sPolaroid_%02d" % (god, n), god,
                           sprite("god.%s.polaroid.%02d" % (g, n), "photo", hex_color(hue, 0.25, 0.95),
                                  hex_color(hue, 0.6, 0.5), str(n), (400, 480))])
        cells.append(cell_row(god, hue))
        goddess.append([god, head])
    write(REGISTRIES, "AnimatedCharacters", ["Id", "Body", "Head"], figures)
    write(REGISTRIES, "CharacterTextureSets", ["Id", "Offset"], sets)
    write(REGISTRIES, "CharacterImages", ["Id", "Set", "Sprite"], images)
    write(REGISTRIES, "CellTextures", ["Id"] + cell_states, cells)
    write(REGISTRIES, "GoddessSprites", ["Character", "Sprite"], goddess)

    item_sets, item_images = [], []
    for k, (kind, _, _, _, _) in enumerate(ARTIFACTS):
        item_sets.append([kind, kind, ARTIFACT_MAX_LEVEL])
        for level in range(ARTIFACT_MAX_LEVEL + 1):
            item_images.append(["%s.%d" % (kind, level), kind, "Item%s_%d" % (kind, level),
                                sprite("artifact.%s.%d" % (kind.lower(), level), "artifact",
                                       hex_color(k / 4.0, 0.3 + 0.05 * level, 0.9), "#FFD700", str(level))])
    item_sets.append(["EmptyMagicBall", "MagicBall", ARTIFACT_MAX_LEVEL])
    for level in range(ARTIFACT_MAX_LEVEL + 1):
        item_images.append(["EmptyMagicBall.%d" % level, "EmptyMagicBall", "ItemMagicBall_%d" % level,
                            sprite("artifact.emptymagicball.%d" % level, "artifact", "#3A3A5A", "#8080C0",
                                   str(level))])
    write(REGISTRIES, "TableItemTextureSets", ["Id", "Type", "MaxLevel"], item_sets)
    write(REGISTRIES, "TableItemImages", ["Key", "Set", "Image", "Sprite"], item_images)

    write(REGISTRIES, "BonusImages", ["Id", "Sprite"],
          [[name, sprite("bonus." + name.lower(), "icon", color, "#FFFFFF", label)]
           for name, color, label in [("Crystal", "#7FD8FF", "C"), ("MinUnitLevel", "#FF9EC4", "+1"),
                                      ("GridCell", "#C8A2FF", "+"), ("Coin", "#FFD54A", "$"),
                                      ("Energy", "#9CFF6E", "E")]])
    write(REGISTRIES, "CardFrames", ["Frame", "Sprite"],
          [[name, sprite("frame." + name.lower(), "frame", color, "#2A1A10")]
           for name, color in [("None", "#6A6A6A"), ("Wood", "#A0703C"), ("Silver", "#C8CCD8"), ("Gold", "#F2C94C")]])
    write(REGISTRIES, "BoosterOfferImages", ["Id", "Sprite"],
          [[o[4], sprite("booster." + o[1].lower(), "icon", hex_color(k / 6.0, 0.6, 0.95), "#FFFFFF", o[1][:1])]
           for k, o in enumerate(BOOSTER_OFFERS)])
    reward_images = []
    task_sprites = sorted({t[1] for t in DAILY_TASKS})
    for k, name in enumerate(task_sprites):
        reward_images.append([name, sprite("task." + name.lower(), "icon", hex_color(k / len(task_sprites), 0.45, 0.9),
                                           "#FFFFFF")])
    for count, _, _, name in DAILY_REWARDS:
        for state, v in [("Open", 1.0), ("Close", 0.7)]:
            reward_images.append(["%s_%s" % (name, state),
                                  sprite("reward.%s.%s" % (name.lower(), state.lower()), "chest",
                                         hex_color(0.1 + 0.05 * count, 0.6, v), "#FFD700", str(count))])
    write(REGISTRIES, "DailyTaskRewardImages", ["Id", "Sprite"], reward_images)
    write(REGISTRIES, "AltarUpgradeIcons", ["Id", "Sprite"],
          [["AltarUpgrade%d" % n, sprite("altar.upgrade.%d" % n, "icon", hex_color(0.05 * n, 0.5, 0.85), "#FFFFFF",
                                         str(n))] for n in range(1, 6)])
    write(REGISTRIES, "GuideTemplates", ["Id", "Pages"],
          [[name, "/".join(sprite("guide.%s.%d" % (name.lower(), p), "page", "#2C2340", "#F3E6FF", str(p), (900, 1200))
                           for p in range(1, 4))]
           for name in ["Altar0", "Altar1", "Altar2", "Artifact0", "Artifact1", "Artifact2"]])
    write(REGISTRIES, "MagicBallVFX", ["Id", "Effect"],
          [[name, sprite("vfx." + name.lower(), "glow", color, "#FFFFFF")]
           for name, color in [("MagicBallIdle", "#8A7BFF"), ("MagicBallGlow", "#C9B8FF"),
                               ("MagicBallUpgrade", "#FFE37A")]])
    goods = ["ReceiveCrystals", "ReceiveGoldByTime", "IncreaseMinUnitLevel", "OpenTheGoddess", "Loot", "ReceiveUnit",
             "AddLevelCurrentGodness", "Skulls", "Unit", "ChargingStation", "MagicSword", "GoldAlmanac",
             "FullAdditionalPack", "ReceiveEnergyAmount", "DisableAdsPack", "SkillPoints"]
    write(REGISTRIES, "GoodSprites", ["Good", "Sprite"],
          [[good, sprite("good." + good.lower(), "icon", hex_color(k / len(goods), 0.55, 0.92), "#FFFFFF")]
           for k, good in enumerate(goods)])
    sprite("AchievementDefault", "icon", "#FFC857", "#5A3A00", "A")
    write(REGISTRIES, "Sprites", ["Id", "Shape", "Color", "Accent", "Label", "Size"], SPRITES)


# ---------------------------------------------------------------- localization


def localization():
    for room_index, i, level in world_levels():
        ru, en = DOLL_NAMES[room_index][i]
        loc(doll_id(level) + "Name", ru, en)
    for god, ru, en, _, _ in GODS:
        loc(god + "Name", ru, en)
    for s in SKILLS:
        loc("Skill%sName" % s[0], s[8], s[9])
        loc("Skill%sDescription" % s[0], s[10], s[11])
    for kind, ru, en, _, _ in ARTIFACTS:
        loc("TableItem%sName" % kind, ru, en)
    for booster, (ru, en) in BOOSTER_EFFECTS.items():
        loc("TableItem%sBoosterEffect" % booster, ru, en)
    for offer in BOOSTER_OFFERS:
        loc("BoosterOffer%dDescription" % offer[0], offer[6], offer[7])
    for n in NOTIFICATIONS:
        loc("Notification%dTitle" % n[0], n[1], n[2])
        loc("Notification%dBody" % n[0], n[3], n[4])
    tasks = {
        "None": ("Задание", "Task"),
        "MergeUnitCount": ("Объедини кукол: {count}", "Merge {count} dolls"),
        "UnboxUnitCount": ("Открой коробки: {count}", "Open {count} boxes"),
        "CreateUnitCount": ("Создай кукол: {count}", "Create {count} dolls"),
        "CreateUnitLevelCount": ("Создай «{name}» (уровень {level}): {count}", "Create {count} {name} (level {level})"),
        "OpenUnitCount": ("Открой новых кукол: {count}", "Discover {count} new dolls"),
        "MergeUnitLevelCount": ("Объедини «{name}» (уровень {level}): {count}", "Merge {count} {name} (level {level})"),
        "PlayTimeSeconds": ("Играй {time}", "Play for {time}"),
    }
    for kind, (ru, en) in tasks.items():
        loc("Task" + kind, ru, en)
    achievements = {
        "MergeUnitCount": ("Объединяй кукол", "Merge dolls"),
        "UnboxUnitCount": ("Открывай коробки", "Open boxes"),
        "CreateUnitCount": ("Создавай кукол", "Create dolls"),
        "CreateUnitLevelCount": ("Создавай кукол высоких уровней", "Create dolls of high levels"),
        "OpenUnitCount": ("Открывай новых кукол", "Discover new dolls"),
        "MergeUnitLevelCount": ("Объединяй кукол высоких уровней", "Merge dolls of high levels"),
    }
    for kind, (ru, en) in achievements.items():
        loc("Achievement%sDescription" % kind, ru, en)
    for key, ru, en in UI_TEXTS:
        loc(key, ru, en)
    for key, ru, en in SHELL_TEXTS:
        loc(key, ru, en)
    for key, ru, en in GOD_WINDOW_TEXTS:
        loc(key, ru, en)
    polaroid_texts(loc)
    for key, ru, en in RATING_TEXTS:
        loc(key, ru, en)
    for key, ru, en in OFFER_TEXTS:
        loc(key, ru, en)
    for key, ru, en in MONEY_CHEST_TEXTS:
        loc(key, ru, en)
    for key, ru, en in LOOT_AND_ENERGY_CHEST_TEXTS:
        loc(key, ru, en)
    for key, ru, en in PURCHASE_TEXTS:
        loc(key, ru, en)
    # The settings window lists each language under the key of its code, and
    # shows it in its own name whatever the current language.
    for code, name in LANGUAGE_NAMES:
        loc(code, name, name)
    keys = [k for k, _, _ in LOC]
    assert len(keys) == len(set(keys)), [k for k in keys if keys.count(k) > 1]
    write(LOCALIZATION, "Data", ["Key", "Ru", "En"], [list(e) for e in LOC])


# The shop's in-app tab, the no-ads popup, the receive popup and the store's
# confirm dialog.
PURCHASE_TEXTS = [
    ("ShopNoAdsButton", "Отключить рекламу", "Turn off ads"),
    ("ShopPackWaiting", "Ждём…", "Waiting…"),
    ("NoAdsPopupTitle", "Без рекламы", "No ads"),
    ("NoAdsPopupText", "Никакой рекламы: награды за видео сразу, и 150 кристаллов в подарок.", "No more ads: video rewards at once, and 150 crystals as a gift."),
    ("NoAdsPopupBuy", "Купить", "Buy"),
    ("StorePriceWithCurrency", "{price} {currency}", "{price} {currency}"),
    ("ReceiveOfferTitle", "Набор получен!", "Pack received!"),
    ("ReceiveOfferButton", "Забрать", "Take"),
    ("StoreDialogTitle", "Покупка", "Purchase"),
    ("StoreDialogText", "Подтвердить покупку?", "Confirm the purchase?"),
    ("StoreDialogPay", "Оплатить", "Pay"),
    ("StoreDialogCancel", "Отмена", "Cancel"),
]

UI_TEXTS = [
    # Windows and buttons
    ("AchievementsWindowCaption", "Достижения", "Achievements"),
    ("AchievementsWindowSummary", "Выполняй цели и получай кристаллы", "Reach goals and earn crystals"),
    ("AchievementRewardCaption", "Забрать", "Claim"),
    ("ArtifactPurchaseUpgradeSubWindow_UpgradeButton_Text", "Улучшить до уровня", "Upgrade to level"),
    ("LevelingArtifactOfferItem_UpgradeButton_Text", "Улучшить до уровня {value}", "Upgrade to level {value}"),
    ("UpgradeTableItemUpgradeMax", "Максимальный уровень", "Maximum level"),
    ("ArtifactWindowTitle", "Артефакты", "Artifacts"),
    ("ArtifactWindowToInventory", "Моя добыча", "My loot"),
    ("LootInventoryTitle", "Добыча", "Loot"),
    ("LootInventoryEmpty", "Добычи пока нет. Побеждай злых духов и проводи ритуалы!",
     "No loot yet. Defeat evil spirits and hold rituals!"),
    ("AdditionalPurchaseLootTitle", "Не хватает добычи", "Missing loot"),
    ("AdditionalPurchaseLootInfo", "Купи всё недостающее за кристаллы", "Buy everything missing for crystals"),
    ("LevelingArtifactOfferItemSpecialOffer_Info", "Открой артефакт за кристаллы", "Open this artifact for crystals"),
    ("ArtifactUpgradePanelCost", "Нужно для улучшения", "Needed for the upgrade"),
    ("Loot_loot_candle_Name", "Свеча", "Candle"),
    ("Loot_loot_needle_Name", "Игла", "Needle"),
    ("Loot_loot_thread_Name", "Катушка ниток", "Spool of thread"),
    ("Loot_loot_button_Name", "Пуговица", "Button"),
    ("Loot_loot_herb_Name", "Травы", "Herbs"),
    ("Loot_loot_feather_Name", "Перо", "Feather"),
    ("Loot_loot_rune_Name", "Руна", "Rune stone"),
    ("Loot_loot_amulet_Name", "Амулет", "Amulet"),
    ("Loot_loot_eye_Name", "Всевидящее око", "All-seeing eye"),
    ("BoosterOfferOpen", "Открыть", "Open"),
    ("BoosterOfferBubleWithTimeText", "Только {time} секунд!", "Only {time} seconds!"),
    ("BuyMetaSkillPopupTitile", "Купить уровень {level}?", "Buy level {level}?"),
    ("DailyDealsLeft", "Осталось: {count}", "Left: {count}"),
    ("DailyDealsTime", "Обновление через {time}", "New deals in {time}"),
    ("DailyDealsSoldOut", "Распродано", "Sold out"),
    ("DailyDealsRefresh", "Обновить", "Refresh"),
    ("DailyDealsFree", "Даром", "Free"),
    ("DollOfferPopupLevelInfo", "Посмотри рекламу и открой куклу {level} уровня!",
     "Watch an ad to open a level {level} doll!"),
    ("PlayerEnergyStoreTitle", "Энергия", "Energy"),
    ("PlayerEnergyStoreAdsLeft", "Осталось: {count}", "Ads left: {count}"),
    ("EnergyStorePopupGet", "Получить", "Get"),
    ("EnergyStorePopupGetWithDisabledAd", "Получить бесплатно", "Get for free"),
    ("PlayerEnergyStorePopup_timeToResetText", "до обновления", "until refresh"),
    ("EvilSpiritPopupAdsButton", "Удвоить награду", "Double the reward"),
    ("EvilSpiritPopupDisableAdsButton", "Удвоить бесплатно", "Double for free"),
    ("EvilSpiritPopupCaption", "Злой дух повержен!", "Evil spirit defeated!"),
    ("EvilSpiritPopupFreeCaption", "Награда", "Reward"),
    ("EvilSpiritPopupAdCaption", "За видео", "For a video"),
    ("EvilSpiritPopupFreeButton", "Забрать", "Take"),
    ("InAppButtonAd", "Смотреть", "Watch"),
    ("InAppButtonDisableAd", "Бесплатно", "Free"),
    ("InAppShop_GoldItem_leftContentText", "{0} ч дохода", "{0} h of income"),
    ("InAppShop_ReceiveText_Text", "Получить {0}", "Receive {0}"),
    ("InAppShop_First_IAPOffer_Name", "Золото и куклы", "Gold and Dolls"),
    ("InAppShop_First_IAPOffer_Description", "12 часов дохода и куклы на уровень выше",
     "12 hours of income and dolls one level higher"),
    ("InAppShop_Second_IAPOffer_Name", "Все богини", "All Goddesses"),
    ("InAppShop_Second_IAPOffer_Description", "Три богини сразу на уровне 100", "Three goddesses at once, at level 100"),
    ("InAppShop_EnergyChestPack_Name", "Сундук энергии", "Energy Chest"),
    ("InAppShop_GoldAlmanac_Name", "Золотой альманах", "Gold Almanac"),
    ("InAppShop_GoldAlmanac_Description", "150 кристаллов и +50% к уровням богинь",
     "150 crystals and +50% goddess levels"),
    ("InAppShop_MagicSword_Name", "Волшебный меч", "Magic Sword"),
    ("InAppShop_MagicSword_Description", "150 кристаллов и +50% урона духам", "150 crystals and +50% damage to spirits"),
    ("InAppShop_ChargingStation_Name", "Зарядная станция", "Charging Station"),
    ("InAppShop_ChargingStation_Description", "150 кристаллов и вдвое больше энергии",
     "150 crystals and twice the energy"),
    ("InAppShop_FullAdditionalPack_Name", "Полный набор", "Full Pack"),
    ("InAppShop_FullAdditionalPack_Description", "500 кристаллов и все улучшения", "500 crystals and every upgrade"),
    ("InAppShop_DisableAdsPack_Name", "Без рекламы", "No Ads"),
    ("InAppShop_DisableAdsPack_Description", "150 кристаллов и игра без рекламы", "150 crystals and no more ads"),
    ("LevelUpWindowCaption", "Новый уровень!", "Level up!"),
    ("LevelProgressBonusCaption", "Награды", "Rewards"),
    ("LevelProgressCloseCaption", "Забрать", "Collect"),
    ("LevelProgressCaption", "Прогресс уровня", "Level progress"),
    ("LevelUpWindowButtonCaption_AdAcceptAllBonusButton", "Забрать всё", "Take everything"),
    ("LevelUpWindowButtonCaption_DisableAdAcceptAllBonusButton", "Забрать всё бесплатно", "Take everything for free"),
    ("PlayerLevel", "Уровень", "Level"),
    ("nextLevelCaption", "Следующий уровень", "Next level"),
    ("progressValue", "Опыт", "Experience"),
    ("MetaDailyTasksRewardButton", "Забрать", "Claim"),
    ("MetaDailyTasksHour", "ч", "h"),
    ("MetaDailyTasksMinute", "мин", "min"),
    ("MetaDailyTasksSecond", "с", "s"),
    ("MetaDailyTasksAdButton", "Пропустить", "Skip"),
    ("MetaDailyTasksUntilNext", "Новое задание через", "Next task in"),
    ("MetaDailyTasksTimeSkip", "Пропустить ожидание", "Skip the wait"),
    ("DailyTasksTitle", "Задания дня", "Daily tasks"),
    ("DailyTasksToday", "Выполнено сегодня", "Done today"),
    ("DailyTasksSkipTask", "Сменить", "Change"),
    ("OfferAcceptPopupGet", "Получить", "Get"),
    ("OfferAcceptPopupGetWithDisableAd", "Получить бесплатно", "Get for free"),
    ("OfferAcceptPopupTitle", "Усилитель", "Booster"),
    ("PhotoOfferDescripcion", "Фотографий в наборе: {count}", "Photos in the pack: {count}"),
    ("PolaroidCharacterLevel", "Уровень богини", "Goddess level"),
    ("PolaroidMinigameYouHave", "У тебя есть", "You have"),
    ("ResourcePurchaseYes", "Купить", "Buy"),
    ("RitualAltarButtonBonus", "Бонус", "Bonus"),
    ("AdditionalPurchaseResourcesTitle", "Недостающее", "Missing goods"),
    ("AdditionalPurchaseResourcesInfo", "Купи всё недостающее для ритуала за кристаллы",
     "Buy everything the ritual lacks for crystals"),
    ("AdditionalPurchaseResourcesSkulls", "Черепа", "Skulls"),
    ("AdditionalPurchaseResourcesDoll", "Кукла, ур. {level}", "Doll, Lv {level}"),
    ("AdditionalPurchaseResourcesGold", "Золото", "Gold"),
    ("NoCellForBlessingTitle", "Все клетки заняты", "No free cell"),
    ("NoCellForBlessingMessage",
     "Все клетки поля уже благословлены: новому уровню Влияния некуда лечь. Ничего не списано.",
     "Every cell of the field is blessed already: a new Influence level has no cell to take. Nothing was charged."),
    ("UpgradeTableListItemClosed", "Ещё не открыт", "Not open yet"),
    ("RitualAltarBonusForSkip", "Бонус за ускорение", "Bonus for a skip"),
    ("RitualAltarBonusPremium", "Бонус алтаря", "Altar bonus"),
    ("RitualAltarButtonBonusAdDisabled", "Бонус бесплатно", "Free bonus"),
    ("RitualAltarButtonCollect", "Забрать", "Collect"),
    ("RitualAltarLabelRitual", "Ритуал", "Ritual"),
    ("RitualAltarNumberOfRitualsHeader", "Ритуалов до награды: {numberOfRituals}",
     "Rituals for the reward: {numberOfRituals}"),
    ("RitualAltarPremiumOfferDescriptionRight", "Ритуал длится всего {ritualTime} с",
     "A ritual takes only {ritualTime} s"),
    ("RitualAltarTutorialUnitResource", "кукла уровня {level}", "a doll of level {level}"),
    ("RitualAltarTutorialSkullsResource", "черепа: {number}", "skulls: {number}"),
    ("RitualAltarRegularOrderTitle", "Обычный заказ", "Regular order"),
    ("RitualAltarSpecialOrderTitle", "Особый заказ", "Special order"),
    ("RitualAltarUpgradeSkills", "Умения", "Skills"),
    ("RitualAltarGuideTitle", "Алтарь", "The altar"),
    ("RitualAltarGuideNext", "Дальше", "Next"),
    ("Altar0Guide", "Принеси на алтарь то, что просит заказ: куклу, черепа и золото. Всё, чего не хватает, можно купить за кристаллы.", "Bring what the order asks to the altar: a doll, skulls and gold. Anything missing can be bought for crystals."),
    ("Altar1Guide", "Начни ритуал и дождись его конца. Ритуал можно ускорить — тогда богиня добавит бонус.", "Start the ritual and wait for it to end. You can hurry the ritual, and the goddess adds a bonus."),
    ("Altar2Guide", "Ритуалы поднимают уровни богини. Каждые несколько ритуалов она дарит особую награду. Особый заказ ждёт недолго.", "Rituals raise the goddess's levels. Every few rituals she gives a special reward. The special order does not wait long."),
    ("ArtifactGuideTitle", "Артефакты", "Artifacts"),
    ("GuideNext", "Понятно", "Got it"),
    ("Artifact0Guide", "Артефакты усиливают игру: книга, шар и другие. Закрытый артефакт можно открыть за кристаллы.", "Artifacts make the game stronger: the book, the ball and more. A closed artifact opens for crystals."),
    ("Artifact1Guide", "Улучшай артефакты добычей, которую оставляют злые духи. Чего не хватает, можно докупить.", "Upgrade artifacts with the loot evil spirits leave. Missing loot can be bought."),
    ("Artifact2Guide", "Каждый уровень артефакта сильнее прежнего. Нажми на артефакт внизу, чтобы открыть их окно.", "Each artifact level is stronger than the last. Tap an artifact below to open their window."),
    ("RoyalOfferGetMaxLevel", "Максимальный уровень для", "Maximum level for"),
    ("RoyalOfferTitle", "Королевский набор", "Royal offer"),
    ("RoyalOfferExtras", "А ещё: все её фото, уровень каждому артефакту и все её умения на максимум",
     "And more: all her photos, a level for every artifact and all her skills at their top"),
    ("PhotoPackTitle", "Набор фото", "Photo pack"),
    ("ShopGiftTake", "Забрать!", "Take!"),
    ("TimeShopItem_AdButtonLocalizationKey", "Смотреть", "Watch"),
    ("TimeShopItem_DisasbledAdButtonLocalizationKey", "Бесплатно", "Free"),
    ("NotEnoughTitleCrystal", "Не хватает кристаллов", "Not enough crystals"),
    ("NotEnoughTitleGold", "Не хватает золота", "Not enough gold"),
    ("ShopWindowCaption", "Магазин", "Shop"),
    ("DollLevelShort", "Ур. {level}", "Lv {level}"),
    ("TableItemLevelShort", "Ур. {level}", "Lv {level}"),
    ("IncomePerSecond", "{value} /с", "{value} /s"),
    ("OfflineIncomeTitle", "С возвращением!", "Welcome back!"),
    ("OfflineIncomeCaption", "Твои куклы заработали, пока тебя не было", "Your dolls earned while you were away"),
    ("ShopInAppEmpty", "Скоро здесь появятся наборы кристаллов.", "Crystal packs are coming soon."),
    ("ShopGoodsEmpty", "Скоро здесь появятся товары за золото.", "Goods for gold are coming soon."),
    ("NoPlaceOnFieldTitle", "Нет места", "No room"),
    ("NoPlaceOnFieldText", "На поле нет свободной клетки. Объедини кукол, чтобы освободить место.", "The field has no free cell. Merge dolls to make room."),
    ("NotEnoughTextCrystal", "Кристаллы можно купить в магазине.", "You can get crystals in the shop."),
    ("NotEnoughTextGold", "Куклы приносят золото. Загляни позже!", "Your dolls earn gold. Come back soon!"),
    ("NotEnoughShopButton", "В магазин", "To the shop"),
    ("NoticeOkButton", "Хорошо", "OK"),
    ("QuitWindowCaption", "Выход", "Quit"),
    ("QuitQuestion", "Выйти из игры? Весь прогресс сохранён.", "Leave the game? All your progress is saved."),
    ("QuitConfirmButton", "Выйти", "Leave"),
    ("QuitCancelButton", "Остаться", "Stay"),
    ("ResourcePurchaseTitle", "Подтверди покупку", "Confirm purchase"),
    ("AdLoadingTitle", "Видео загружается", "The video is loading"),
    ("StandInAdTitle", "Реклама", "Advertisement"),
    ("StandInAdText", "Досмотри видео до конца, чтобы получить награду.", "Watch the video to the end to get the reward."),
    ("StandInAdClose", "Закрыть", "Close"),
    ("AdLoadingText", "Видео ещё не готово. Попробуй чуть позже.", "The video is not ready yet. Try again in a moment."),
    ("OfferForSeeRewardAdsTitle", "Подарок за видео", "A gift for a video"),
    ("OfferForSeeRewardAdsText", "Посмотри короткое видео и получи награду.", "Watch a short video and get a reward."),
    ("OfferForSeeRewardAdsButton", "Смотреть", "Watch"),
    ("UnitShopAdWatch", "Смотреть", "Watch"),
    ("UnitShopAdFree", "Бесплатно", "Free"),
    ("UnitShopAdLoading", "Загрузка", "Loading"),
    ("UnitShopAdCardTitle", "Кукла за видео", "A doll for a video"),
    ("UnitUnlockTitle", "Новая кукла!", "A new doll!"),
    ("UnitUnlockButton", "Ура!", "Hooray!"),
    ("ReceiveUnitTitle", "Тебе досталась кукла!", "You got a doll!"),
    ("ReceiveUnitLevel", "Уровень", "Level"),
    ("ReceiveUnitButton", "Забрать", "Take"),
    ("MysteriousVoice", "Таинственный голос", "Mysterious Voice"),
    ("Goddess", "Богиня", "Goddess"),
    # Dialogue lines (plain text: the dialogue script reserves the slash)
    ("Conversation_LearningToMerge", "Перетащи куклу на такую же, и они станут одной, более ценной куклой.",
     "Drag a doll onto an equal one and they become one doll of the next level."),
    ("Conversation_LearningHowToCreateBoxes", "Нажимай на кнопку внизу, чтобы коробки с куклами появлялись быстрее.",
     "Tap the button below to make doll boxes appear sooner."),
    ("Conversation_LearningBuyUnit", "В магазине можно купить куклу за золото.", "You can buy dolls for gold in the shop."),
    ("Conversation_LearningReceiveGift", "Иногда появляются подарки с куклами повыше уровнем. Открой!",
     "Now and then a gift brings a higher doll. Open it!"),
    ("Conversation_FirstLevelUp", "Твой уровень вырос! Забери награды.", "You levelled up! Collect your rewards."),
    ("Conversation_OpenAltarTutorial_OfferToGoToTheAltar_FirstReplica", "Смертный... Я чувствую твоих кукол.",
     "Mortal... I can feel your dolls."),
    ("Conversation_OpenAltarTutorial_OfferToGoToTheAltar_SecondReplica", "Приходи к моему алтарю.",
     "Come to my altar."),
    ("Conversation_OpenAltarTutorial_Move_To_Altar", "Нажми на алтарь.", "Tap the altar."),
    ("Conversation_OpenAltarTutorial_Start_Ritual", "Принеси дары и начни ритуал.", "Bring offerings and start the ritual."),
    ("Conversation_OpenAltarTutorial_Skip_Ritual", "Ритуал можно ускорить.", "You can hurry the ritual."),
    ("Conversation_OpenAltarTutorial_mapRewardDescription", "За ритуалы я одарю тебя.", "Rituals earn my gifts."),
    ("Conversation_OpenAltarTutorial_moveToGoddess", "Взгляни на меня.", "Look upon me."),
    ("Conversation_OpenAltarTutorial_skillLevelingTutorial", "Потрать очки на мои умения.",
     "Spend points on my skills."),
    ("Conversation_PurchaseOfAltarImprovements_BlessingCellDescription", "Благословлённые клетки приносят больше.",
     "Blessed cells earn more."),
    ("Conversation_PurchaseOfAltarImprovements_Finish", "Я буду следить за тобой.", "I will be watching over you."),
    ("Conversation_PolaroidIsAvailable", "Для тебя есть новая фотография!", "A new photo is waiting for you!"),
    ("Conversation_FirstVisitPhotoAlbum", "Здесь хранятся фотографии богинь.", "The goddesses' photos live here."),
    ("Conversation_FirstVisitMiniGame", "Быстро касайся фото, чтобы проявить его.", "Tap the photo fast to develop it."),
    ("KillingSpiritTutor_TapToSpirit", "Злой дух! Касайся его, чтобы прогнать.", "An evil spirit! Tap it to chase it away."),
    ("KillingSpiritTutor_ShowReceiveReward", "Дух оставил добычу. Забери её!", "The spirit left loot behind. Take it!"),
    ("LevelingArtifactTutor_OpenLevelingWindow", "Открой артефакты.", "Open the artifacts."),
    ("LevelingArtifactTutor_TapToLevelingButton", "Улучши артефакт добычей.", "Upgrade the artifact with loot."),
    ("LevelingArtifactTutor_ShowThatBallIsLeveling", "Артефакт стал сильнее!", "The artifact grew stronger!"),
]

# The texts of the loading screen and the settings window.
SHELL_TEXTS = [
    ("LoadingScreenTitle", "Poppet", "Poppet"),
    ("LoadingScreenHint", "Будим кукол...", "Waking the dolls..."),
    ("SettingsWindowCaption", "Настройки", "Settings"),
    ("SettingsVolumeCaption", "Громкость", "Volume"),
    ("SettingsSoundsCaption", "Звуки", "Sounds"),
    ("SettingsMusicCaption", "Музыка", "Music"),
    ("SettingsLanguageCaption", "Язык", "Language"),
    ("SettingsResetButton", "Начать заново", "Start over"),
    ("SettingsResetQuestion", "Начать заново?\nВсе куклы, боги и монеты будут потеряны.",
     "Start over?\nEvery doll, god and coin will be lost."),
    ("SettingsResetConfirmButton", "Начать заново", "Start over"),
    ("SettingsResetCancelButton", "Продолжить игру", "Keep playing"),
]

# The texts of the god window, the god card book and the god popups; a
# skill's bonus text is "Skill{type}Bonus", its top level prefixed by "SkillMaxPrefix".
GOD_WINDOW_TEXTS = [
    ('SkillMaxPrefix', 'МАКС: ', 'MAX: '),
    ('SkillInfluenceBonus', 'Благословлено клеток: {level}', 'Blessed cells: {level}'),
    ('SkillPerfectionBonus', 'Доход на благословлённых x{bonus}', 'Income on blessed cells x{bonus}'),
    ('SkillEndowmentBonus', 'Уровень {level}', 'Level {level}'),
    ('SkillPatronageBonus', 'Уровень {level}', 'Level {level}'),
    ('SkillDestructionBonus', 'Разрушение открыто', 'Destruction unlocked'),
    ('SkillCondescensionBonus', 'Уровень {level}', 'Level {level}'),
    ('SkillFavorBonus', 'Доп. клетки: {level}', 'Extra cells: {level}'),
    ('SkillRemunerationBonus', 'Уровень {level}', 'Level {level}'),
    ('SkillRetributionBonus', 'Уровень {level}', 'Level {level}'),
    ('SkillShamanismBonus', 'Уровень {level}', 'Level {level}'),
    ('SkillOccultBonus', 'Уровень {level}', 'Level {level}'),
    ('SkillUnitSaleBonus', 'Цены кукол {bonusPercent}%', 'Doll prices {bonusPercent}%'),
    ('SkillMergeExperienceBonus', 'Двойной опыт: {bonusPercent}%', 'Double experience: {bonusPercent}%'),
    ('SkillMergeCrystalBonus', 'Шанс кристалла: {bonusPercent}%', 'Crystal chance: {bonusPercent}%'),
    ('SkillBetterGiftChanceBonus', 'Лучшие подарки: {bonusPercent}%', 'Better gifts: {bonusPercent}%'),
    ('SkillBetterUnitBonus', 'Куклы лучше на +{bonus}', 'Better dolls +{bonus}'),
    ('SkillIncomeMultiplierBonus', 'Доход x{bonus}', 'Income x{bonus}'),
    ('SkillCharacterXpMultiplierBonus', 'Опыт богини x{bonus}', 'Goddess experience x{bonus}'),
    ('SkillSpawnBallTimeBonus', 'Коробки быстрее: -{bonus}', 'Faster boxes: -{bonus}'),
    ('SkillGiftBoxChanceBonus', 'Шанс подарка +{bonusPercent}%', 'Gift chance +{bonusPercent}%'),
    ('SkillDamageBaseBonus', 'Урон духам +{bonus}', 'Damage to spirits +{bonus}'),
    ('SkillDamageMultBonus', 'Урон духам x{bonus}', 'Damage to spirits x{bonus}'),
    ('ResetTheGrowthOfGod_title', 'Сбросить навыки богини', "Reset the goddess's skills"),
    ('ResetTheGrowthOfGod_description', 'Все очки навыков вернутся, благословения снимутся', 'All skill points come back, blessings are lifted'),
    ('GodLockedCaption', 'Богиня ещё не пробудилась. Пробуди её на алтаре', 'This goddess has not awoken yet. Wake her at the altar'),
    ('GodBookCaption', 'Книга богинь', 'Book of goddesses'),
    ('GodPhotoAlbumNotOpenYet', 'Фотоальбом пока закрыт', 'The photo album is not open yet'),
    ('GodDailyTasksNotOpenYet', 'Задания богини пока закрыты', "The goddess's tasks are not open yet"),
    ('GodBookNewPolaroid', 'Новое фото!', 'A new photo!'),
    ('GodBookDollLevelUp', 'Куклы стали лучше!', 'Better dolls!'),
    ('LoseDollsTitle', 'Осторожно!', 'Careful!'),
    ('LoseDollsMessage', 'После сброса поле станет меньше, и часть кукол пропадёт', 'After the reset the field gets smaller and some dolls will be lost'),
    ('LoseDollsContinue', 'Продолжить', 'Continue'),
    ('NewGodnessTitle', 'Новая богиня!', 'A new goddess!'),
    ('NewGodnessClose', 'Чудесно', 'Wonderful'),
    ('InfluenceLostTitle', 'Влияние потеряно', 'Influence lost'),
    ('InfluenceLostMessage', 'Эта клетка потеряла благословение богини', "This cell has lost its goddess's blessing"),
    ('InfluenceLostRestore', 'К богине', 'To the goddess'),
    ('CardLockedTitle', 'Закрыто', 'Locked'),
    ('CardLockedMessage', 'Эта богиня ещё не пробудилась', 'This goddess has not awoken yet'),
]

# ---------------------------------------------------------------- polaroids

# What each goddess's five photos show, in both languages.
POLAROID_SCENES = [
    ("Улыбка для тебя", "A smile for you"),
    ("Под звёздами", "Under the stars"),
    ("Лунная ночь", "A moonlit night"),
    ("Цветы у алтаря", "Flowers by the altar"),
    ("Корона богини", "The goddess's crown"),
]

POLAROID_TEXTS = [
    ("PhotoAlbumCaption", "Фотоальбом", "Photo album"),
    ("PhotoAlbumToAltar", "К алтарю", "To the altar"),
    ("PolaroidPopupCaption", "Фотография", "Photo"),
    ("PolaroidMinigameCaption", "Фотосессия", "Photo shoot"),
    ("PolaroidMinigameHint", "Жми на камеру как можно быстрее!", "Tap the camera as fast as you can!"),
    ("PolaroidMinigameTapButton", "Снимок!", "Snap!"),
    ("PolaroidMinigameResultCaption", "Новое фото!", "A new photo!"),
    ("PolaroidMinigameResultButton", "Смотреть", "Look"),
    ("TimeShopCaption", "Время вышло!", "Time is up!"),
    ("TimeShopMoreTime", "Ещё немного времени", "A little more time"),
    ("TimeShopBuyPhoto", "Фото сразу", "The photo now"),
    ("PolaroidMinigameSecondsUnit", "сек", "sec"),
]


def polaroid_tables():
    rows = []
    for god, _, _, _, _ in GODS:
        rows.append([god] + ["%sPolaroidCard%d" % (god, n) for n in range(1, POLAROIDS_PER_GOD + 1)])
    write(ROOT, "Localizations for polaroid cards", ["Character name"] + [str(n) for n in range(1, 6)], rows)


def polaroid_texts(loc):
    for god, ru_name, en_name, _, _ in GODS:
        for n, (ru, en) in enumerate(POLAROID_SCENES[:POLAROIDS_PER_GOD], start=1):
            loc("%sPolaroidCard%d" % (god, n), "%s: %s" % (ru_name, ru[0].lower() + ru[1:]),
                "%s: %s" % (en_name, en[0].lower() + en[1:]))
    for key, ru, en in POLAROID_TEXTS:
        loc(key, ru, en)


# The languages of the table by their codes (the column names), each in its own name.
LANGUAGE_NAMES = [
    ("Ru", "Русский"),
    ("En", "English"),
]


# The one-time rating prompt.
RATING_TEXTS = [
    ("FeedbackPopupTitle", "Оцените игру", "Rate the game"),
    ("FeedbackPopupQuestion", "Нравится играть с куклами? Поставьте звёзды и расскажите, как вам игра!",
     "Enjoying your dolls? Tap the stars and tell us how you like the game!"),
    ("FeedbackPopupRate", "Оценить", "Rate"),
]

# The offers of the scheduler: the doll offer popup and the max gods windows.
OFFER_TEXTS = [
    ("DollOfferPopupTitle", "Кукла в подарок!", "A doll for you!"),
    ("DollOfferPopupWatch", "Открыть", "Open"),
    ("DollOfferPopupOpen", "Открыть бесплатно", "Open for free"),
    ("DollOfferPopupLoading", "Реклама загружается…", "Loading the ad…"),
    ("MaxGodsOfferTitle", "Сила богинь", "Power of the goddesses"),
    ("MaxGodsOfferText", "Все богини сразу получат высокий уровень!", "Every goddess reaches a high level at once!"),
]

# The chests on the field sold for money: the starter chest, the artifact
# chest and the fast growth chest with its reward window.
MONEY_CHEST_TEXTS = [
    ("StarterChestOfferTitle", "Сундук новичка", "Starter chest"),
    ("StarterChestOfferText", "Магический шар получит новый уровень!", "Your magic ball rises one level!"),
    ("StarterChestOfferPrize", "Магический шар улучшен!", "Magic ball upgraded!"),
    ("ChestOfferAccept", "Забрать", "Collect"),
    ("ChestOfferStoreWaiting", "Ждём магазин…", "Waiting for the store…"),
    ("ArtifactChestOfferTitle", "Сундук артефакта", "Artifact chest"),
    ("ArtifactChestOfferLevels", "Демоническая книга +2 уровня", "Demonic book +2 levels"),
    ("FastGrowthOfferTitle", "Быстрый рост", "Fast growth"),
    ("FastGrowthOfferText", "Три куклы выше твоих, кристаллы и уровень артефакта!",
     "Three dolls above yours, crystals and an artifact level!"),
    ("FastGrowthOfferArtifact", "Артефакт +1", "Artifact +1"),
    ("FastGrowthOfferRewardTitle", "Твои награды", "Your rewards"),
    ("FastGrowthOfferRewardNext", "Открыть", "Open"),
]


# The loot chest's popup and reveal, and the energy chest's popup.
LOOT_AND_ENERGY_CHEST_TEXTS = [
    ("LootChestOfferTitle", "Сундук трофеев", "Loot chest"),
    ("LootChestOfferText", "10 случайных трофеев из этих:", "10 random loot items from these:"),
    ("LootChestRewardTitle", "Твои трофеи", "Your loot"),
    ("LootChestRewardNext", "Открыть", "Open"),
    ("LootChestRewardCollect", "Забрать", "Collect"),
    ("LootChestShopButton", "Трофеи", "Loot"),
    ("EnergyChestOfferTitle", "Сундук энергии", "Energy chest"),
    ("EnergyChestOfferText", "Энергия и кристаллы сразу!", "Energy and crystals at once!"),
]


def main():
    merge_tables()
    grid_table()
    level_tables()
    shop_tables()
    god_tables()
    task_tables()
    polaroid_tables()
    registries()
    localization()


if __name__ == "__main__":
    main()

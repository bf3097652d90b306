/*
 * Holds four JSON documents as raw string literals and hands each one out as a view. The views
 * point at static storage, so a caller may keep one for the whole run of the program, and no call
 * allocates, parses or fails. The functions share no state and can be called in any order. Nothing
 * here checks the JSON: a missing comma still compiles and shows only when a reader parses the
 * text. An edit to a number therefore changes what the readers get without any change to code.
 */
#include "data/remote/RemoteJsonDefaults.h"

namespace game {

// Every scheduled offer component is named here; the three names the code
// itself uses are "PuppetBox", "MaxGodsIAP" and "MaxGodsCrystal". Each offer
// type appears once. Lower priorities win.
std::string_view RemoteJsonDefaults::OfferConfiguration() {
    // Priorities are numbered per list: the five types of the one screen run from 0 to 4, and the
    // offers start again from 0 inside each type. MaxGodsIAP and MaxGodsCrystal both hold 1, for
    // example, but in the lists of different types. A new offer needs a number that is still free
    // in its own list, and moving an offer to another type means numbering it again there. In each
    // entry use_min_interval is at least as long as show_min_interval; the entries with the
    // shortest intervals, 300, are also the ones with the highest capping, 10.
    return R"json({
    "global_offer_min_interval": 180,
    "offers_inactivity_interval": 30,
    "screens": [
        {
            "name": "Main",
            "types": [
                {
                    "name": "InAppStarterChest",
                    "type_priority": 0,
                    "type_min_interval": 1800,
                    "offers": [
                        {
                            "name": "StarterChestOffer",
                            "offer_priority": 0,
                            "use_min_interval": 86400,
                            "show_min_interval": 3600,
                            "offer_24h_capping": 3,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 86400,
                            "status": true
                        }
                    ]
                },
                {
                    "name": "InApp",
                    "type_priority": 1,
                    "type_min_interval": 900,
                    "offers": [
                        {
                            "name": "RoyalOffer",
                            "offer_priority": 0,
                            "use_min_interval": 86400,
                            "show_min_interval": 7200,
                            "offer_24h_capping": 2,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 43200,
                            "status": true
                        },
                        {
                            "name": "MaxGodsIAP",
                            "offer_priority": 1,
                            "use_min_interval": 86400,
                            "show_min_interval": 7200,
                            "offer_24h_capping": 2,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 43200,
                            "status": true
                        },
                        {
                            "name": "LootChestOffer",
                            "offer_priority": 2,
                            "use_min_interval": 3600,
                            "show_min_interval": 3600,
                            "offer_24h_capping": 4,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 21600,
                            "status": true
                        },
                        {
                            "name": "ArtifactChestOffer",
                            "offer_priority": 3,
                            "use_min_interval": 3600,
                            "show_min_interval": 3600,
                            "offer_24h_capping": 4,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 21600,
                            "status": true
                        },
                        {
                            "name": "FastGrowthOffer",
                            "offer_priority": 4,
                            "use_min_interval": 86400,
                            "show_min_interval": 7200,
                            "offer_24h_capping": 2,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 43200,
                            "status": true
                        },
                        {
                            "name": "PhotoPackOffer",
                            "offer_priority": 5,
                            "use_min_interval": 3600,
                            "show_min_interval": 3600,
                            "offer_24h_capping": 3,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 21600,
                            "status": true
                        }
                    ]
                },
                {
                    "name": "Offers",
                    "type_priority": 2,
                    "type_min_interval": 600,
                    "offers": [
                        {
                            "name": "PuppetBox",
                            "offer_priority": 0,
                            "use_min_interval": 300,
                            "show_min_interval": 300,
                            "offer_24h_capping": 10,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 3600,
                            "status": true
                        },
                        {
                            "name": "MaxGodsCrystal",
                            "offer_priority": 1,
                            "use_min_interval": 86400,
                            "show_min_interval": 7200,
                            "offer_24h_capping": 2,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 43200,
                            "status": true
                        }
                    ]
                },
                {
                    "name": "Energy",
                    "type_priority": 3,
                    "type_min_interval": 900,
                    "offers": [
                        {
                            "name": "EnergyChestOffer",
                            "offer_priority": 0,
                            "use_min_interval": 3600,
                            "show_min_interval": 1800,
                            "offer_24h_capping": 4,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 10800,
                            "status": true
                        }
                    ]
                },
                {
                    "name": "Ads",
                    "type_priority": 4,
                    "type_min_interval": 300,
                    "offers": [
                        {
                            "name": "GoldBoosterOffer",
                            "offer_priority": 0,
                            "use_min_interval": 300,
                            "show_min_interval": 300,
                            "offer_24h_capping": 10,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 1800,
                            "status": true
                        },
                        {
                            "name": "ClickBoosterOffer",
                            "offer_priority": 1,
                            "use_min_interval": 300,
                            "show_min_interval": 300,
                            "offer_24h_capping": 10,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 1800,
                            "status": true
                        },
                        {
                            "name": "PuppetBoosterOffer",
                            "offer_priority": 2,
                            "use_min_interval": 300,
                            "show_min_interval": 300,
                            "offer_24h_capping": 10,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 1800,
                            "status": true
                        },
                        {
                            "name": "AutoTapOffer",
                            "offer_priority": 3,
                            "use_min_interval": 300,
                            "show_min_interval": 300,
                            "offer_24h_capping": 10,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 1800,
                            "status": true
                        },
                        {
                            "name": "AutoMergeOffer",
                            "offer_priority": 4,
                            "use_min_interval": 300,
                            "show_min_interval": 300,
                            "offer_24h_capping": 10,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 1800,
                            "status": true
                        },
                        {
                            "name": "BoosterOfferWindow",
                            "offer_priority": 5,
                            "use_min_interval": 300,
                            "show_min_interval": 300,
                            "offer_24h_capping": 10,
                            "offer_skip_counter": 3,
                            "offer_skip_timer": 1800,
                            "status": true
                        }
                    ]
                }
            ]
        }
    ]
})json";
}

// Photo n (from 0) opens when its goddess reaches entry n.
std::string_view RemoteJsonDefaults::PolaroidConfiguration() {
    // The array sits in an object under the same name as its remote key, so a fetched replacement
    // needs that wrapper too and not a bare array. Position carries the meaning: photo 0 opens at
    // level 5, photo 2 at level 40 and photo 4 at level 80. Inserting or removing an entry in the
    // middle therefore shifts the level of each photo after it. The levels rise from entry to
    // entry, which makes the photos open in the order of their numbers.
    return R"json({
    "polaroid_open_gods_level": [
        5,
        20,
        40,
        60,
        80
    ]
})json";
}

// Pairs of a goddess-levels sum and the doll-level offset that applies from it on.
// A regular order starts one level above the spawner's doll and a special one
// three above; each grows by one level as the goddesses together gain 30, 90,
// 180 and 270 levels (a week of daily rituals reaches about 150).
std::string_view RemoteJsonDefaults::RegularOrderConfiguration() {
    // The pairs are sorted by goddessLevel, and the pair that applies is the last one whose
    // goddessLevel is not above the sum. A sum of 29 still gives offset 1, 30 gives 2, and 100
    // falls between 90 and 180 and gives 3. The first pair starts at 0 so that a player with no
    // levels yet also has an offset; without it, sums below 30 would match no pair. From 270 on
    // the offset stays at 5, because no later pair follows.
    return R"json({
    "levels": [
        {
            "goddessLevel": 0,
            "offset": 1
        },
        {
            "goddessLevel": 30,
            "offset": 2
        },
        {
            "goddessLevel": 90,
            "offset": 3
        },
        {
            "goddessLevel": 180,
            "offset": 4
        },
        {
            "goddessLevel": 270,
            "offset": 5
        }
    ]
})json";
}

// Kept as a document of its own, with the same layout as the regular one, so that a fetched
// configuration can replace either without touching the other. The built-in texts use the same
// five sums, and at each of them the special offset is two above the regular one: 3 against 1 at
// the start, 7 against 5 at the end. Nothing in the code ties the two together, so a change to the
// sums of one has to be made by hand in the other to keep that distance.
std::string_view RemoteJsonDefaults::SpecialOrderConfiguration() {
    // A sum of 200 has passed 180 but not 270, so it gives offset 6, where the regular document
    // gives 4. The raw literal ends at the first closing parenthesis followed by json and a quote,
    // so quotes inside the document need no escaping, and its line breaks and indents are part of
    // the returned text.
    return R"json({
    "levels": [
        {
            "goddessLevel": 0,
            "offset": 3
        },
        {
            "goddessLevel": 30,
            "offset": 4
        },
        {
            "goddessLevel": 90,
            "offset": 5
        },
        {
            "goddessLevel": 180,
            "offset": 6
        },
        {
            "goddessLevel": 270,
            "offset": 7
        }
    ]
})json";
}

}  // namespace game

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/object.h"

namespace server {

/// A made-up player who keeps the boards from being empty.
struct Rival {
    DECLARE_RECORD(Rival);

    std::string name, country;
    int64_t score = 0, eventScore = 0, wins = 0, kills = 0, stars = 0;
};

/// The timed event, scheduled from the moment at which the backend's database was made.
struct EventPlan {
    DECLARE_RECORD(EventPlan);

    std::string name, scene, rewards;
    int64_t startsAfterHours = 0, lastsHours = 0, repeatsEveryHours = 0;
};

/// A message for a player's inbox.
struct InboxMessage {
    DECLARE_RECORD(InboxMessage);
    enum class Kind { Tech, Reward, Announcement, Energy };

    std::string id;
    Kind kind = Kind::Announcement;
    std::string title, subTitle, description, from, reward;
};

/// A box that yields an amount of one product at intervals.
struct LootBoxOffer {
    DECLARE_RECORD(LootBoxOffer);

    std::string title, description, product;
    int64_t amount = 0, everyMinutes = 0, openNowCost = 0;
};

/// A scene that clients must download before they load it.
struct ContentPack {
    DECLARE_RECORD(ContentPack);

    std::string key, file, bytes, sha256;
};

/// What the operator gives the backend to serve.
struct Seed {
    DECLARE_RECORD(Seed);

    std::string version, appVersion;
    std::vector<Rival> rivals;
    std::optional<EventPlan> event;
    std::vector<InboxMessage> messages;
    std::vector<std::string> supportSubjects;
    std::vector<LootBoxOffer> lootBoxes;
    std::vector<ContentPack> packs;
};

/// Reads a seed file and the packs that it names, relative to its own folder; throws on a mistake.
Seed ReadSeed(const std::filesystem::path& file);

}  // namespace server

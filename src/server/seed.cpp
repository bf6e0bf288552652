/*
 * Turns the operator's seed file into a Seed. The field lists name the keys that each record takes
 * and those it must have, and ReadSeed then loads and digests every pack that the seed names.
 */
#include "server/seed.h"

#include <fstream>

#include "engine/base/digest.h"
#include "engine/data/content_reader.h"
#include "engine/data/yaml.h"

namespace server {

DEFINE_TYPE(Rival) {
    FIELD(name).Required();
    FIELD(country);
    FIELD(score);
    FIELD(eventScore);
    FIELD(wins);
    FIELD(kills);
    FIELD(stars);
}

DEFINE_TYPE(EventPlan) {
    FIELD(name).Required();
    FIELD(scene).Required();
    FIELD(rewards);
    FIELD(startsAfterHours);
    FIELD(lastsHours);
    FIELD(repeatsEveryHours);
}

DEFINE_TYPE(InboxMessage) {
    FIELD(id).Required();
    FIELD(kind);
    FIELD(title).Required();
    FIELD(subTitle);
    FIELD(description);
    FIELD(from);
    FIELD(reward);
}

DEFINE_TYPE(LootBoxOffer) {
    FIELD(title).Required();
    FIELD(description);
    FIELD(product).Required();
    FIELD(amount);
    FIELD(everyMinutes);
    FIELD(openNowCost);
}

DEFINE_TYPE(ContentPack) {
    // Only these two come from the seed; bytes and sha256 are left out, since ReadSeed fills them
    // from the pack itself.
    FIELD(key).Required();
    FIELD(file).Required();
}

DEFINE_TYPE(Seed) {
    FIELD(version);
    FIELD(appVersion);
    FIELD(rivals);
    FIELD(event);
    FIELD(messages);
    FIELD(supportSubjects);
    FIELD(lootBoxes);
    FIELD(packs);
}

Seed ReadSeed(const std::filesystem::path& file) {
    const Value written = ReadYamlFile(file);
    Seed seed;
    ContentReader().Read(PlaceOf(seed), written);
    for (ContentPack& pack : seed.packs) {
        // Binary mode keeps the bytes, and so the digest, exactly those on disk on every platform.
        std::ifstream input(file.parent_path() / pack.file, std::ios::binary);
        // A pack that cannot be opened ends the whole read, so no seed is returned with an empty
        // pack in its place.
        if (!input) written["packs"].Fail("cannot read the pack " + pack.file);
        pack.bytes.assign(std::istreambuf_iterator<char>(input), {});
        pack.sha256 = Sha256Hex(pack.bytes);
    }
    return seed;
}

}  // namespace server

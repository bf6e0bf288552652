/*
 * Drives the disk cache of finished sounds and pictures, both directly through its keys and
 * indirectly by loading assets that fill it. Entries lie in a folder for the build, then one for
 * the kind, and the tests judge the cache by counting those files. A relaunch between two loads
 * makes the second one start from what is on disk, so equal results with an unchanged count mean
 * that the stored entry was taken up.
 */
#include "engine/scene/asset_cache.h"

#include <fstream>

#include "engine/audio/sound_clip.h"
#include "engine/render/gl.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/studio.h"
#include "engine/render/picture.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

std::span<const std::byte> BytesOf(std::string_view text) { return std::as_bytes(std::span(text)); }

}  // namespace

class AssetCacheTest : public EngineTest {
protected:
    fs::path Made() const { return options.dataFolder / "cache" / "made"; }

    /// The entries of one kind, in every build's folder.
    std::vector<fs::path> Entries(std::string_view kind) const {
        std::vector<fs::path> entries;
        if (!fs::exists(Made())) return entries;
        for (const auto& entry : fs::recursive_directory_iterator(Made())) {
            // The kind is the name of the folder directly above the file, so the build's folder in
            // between need not be known.
            if (entry.is_regular_file() && entry.path().parent_path().filename() == kind) entries.push_back(entry);
        }
        return entries;
    }
};

TEST_F(AssetCacheTest, KeepsAnEntryFromRunToRunAndForgetsOneThatIsDamaged) {
    const fs::path earlierBuild = Made() / "0000000000000000";
    fs::create_directories(earlierBuild / "sounds");
    std::ofstream(earlierBuild / "sounds" / "1") << "old";

    AssetCache::Key key, other;
    key.Add(1);
    other.Add(2);
    AssetCache::Write("sounds", key, BytesOf("samples"));
    // Writing into the current build's folder clears away that of another build.
    EXPECT_FALSE(fs::exists(earlierBuild));
    Relaunch();
    EXPECT_EQ(AssetCache::Read("sounds", key), "samples");
    EXPECT_EQ(AssetCache::Read("sounds", other), std::nullopt);
    EXPECT_EQ(AssetCache::Read("pictures", key), std::nullopt);

    const fs::path entry = Entries("sounds").at(0);
    // An empty file, the bare payload without what Write stores around it, and 40 bytes of filler
    // must all read as absent, not as data.
    for (const std::string& damaged : {std::string(), std::string("samples"), std::string(40, 'x')}) {
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_EQ(AssetCache::Read("sounds", key), std::nullopt) << damaged.size() << " bytes";
    }
}

// A piece of music takes a tenth of a second or more to make, so it is made once; but never from an old recipe.
TEST_F(AssetCacheTest, ASoundIsMadeAgainOnlyWhenItsRecipeOrThatOfALayersSoundChanges) {
    const auto waveform = [this](std::string_view inner) {
        AddContent("sounds/Thump", fmt::format("{{length: 0.2, layers: [{{wave: Noise, {}}}]}}", inner));
        // Drum's own text stays the same in all three calls, so a change can reach it only through
        // Thump.
        AddContent("sounds/Drum", "{length: 0.5, layers: [{sound: Thump, count: 2, every: 0.25}]}");
        Samples samples = Assets::Load<SoundClip>("sounds/Drum")->Waveform();
        Relaunch();
        return samples;
    };
    const Samples first = waveform("decay: 0.1");
    ASSERT_EQ(Entries("sounds").size(), 2);
    EXPECT_EQ(waveform("decay: 0.1"), first);
    EXPECT_EQ(Entries("sounds").size(), 2);
    EXPECT_NE(waveform("decay: 0.05"), first);
    // The new decay changes the keys of both Thump and Drum: two more entries, with the two old
    // ones still in place.
    EXPECT_EQ(Entries("sounds").size(), 4);
}

TEST_F(AssetCacheTest, APortraitIsDrawnOnceAndComesBackAlikeInTheNextRun) {
    const auto portrait = [this](int32_t turn) {
        Device::OpenOffscreen();
        AddContent("pictures/Barrel",
                   fmt::format("{{model: models/props/Barrel, size: [32, 32], turn: [0, {}, 0]}}", turn));
        std::vector<uint8_t> pixels = Studio::Read(Assets::Load<Picture>("pictures/Barrel")->Texture());
        Relaunch();
        return pixels;
    };
    const std::vector<uint8_t> drawn = portrait(30);
    ASSERT_EQ(Entries("pictures").size(), 1);
    EXPECT_EQ(portrait(30), drawn);
    EXPECT_EQ(Entries("pictures").size(), 1);
    // The turn is part of the recipe, so 60 instead of 30 gives a second entry.
    EXPECT_NE(portrait(60), drawn);
    EXPECT_EQ(Entries("pictures").size(), 2);
}

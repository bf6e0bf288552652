/*
 * Runs the content pack service against a scripted server that answers catalogue requests with one
 * entry and every other request with the same scene text. A test sets the entry with Offer, then
 * goes through Refresh, Needed and Download, which pump frames until a callback has delivered and
 * so read like plain calls. What got installed is judged from the cache folder and the scenes.
 */
#include "platform/services/content_packs.h"

#include "engine/base/digest.h"
#include "engine/scene/phase.h"
#include "platform/network/endpoints.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/surroundings.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"

namespace platform {
namespace {

const std::string scene = "- name: Downloaded\n";

class ContentPacksTest : public EngineTest {
protected:
    ContentPacksTest() { Endpoints::Current().UseOneHost(server.Url()); }

    void Offer(const std::string& key, const std::string& promised) {
        // Size and digest come from the promised text, not from what the server will send, so a
        // test can promise one thing and deliver another.
        catalogue = fmt::format(R"({{"result":[{{"key":"{}","size":{},"sha256":"{}"}}]}})", key, promised.size(),
                                Sha256Hex(promised));
    }

    template <class T>
    T Await(const std::function<void(std::function<void(T)>)>& start) {
        std::optional<T> result;
        start([&result](T value) { result = value; });
        // A result at this point would mean the callback ran inside the call that started the
        // work.
        EXPECT_FALSE(result);
        EXPECT_TRUE(WaitUntil([&] { return result.has_value(); }));
        // After a wait that ran out, value() throws, which ends the test instead of returning an
        // invented result.
        return result.value();
    }

    bool Refresh() {
        // True needs both a differing catalogue and a successful update; when nothing differs, the
        // second request is never made.
        const bool differs = Await<bool>([](auto done) {
            ContentPacks::CheckCatalogue(WholeRun(), [done](bool, int32_t updates) { done(updates > 0); });
        });
        return differs && Await<bool>([](auto done) { ContentPacks::UpdateCatalogue(WholeRun(), done); });
    }
    int64_t Needed() {
        return Await<int64_t>([](auto done) { ContentPacks::MeasureDownload("Far", WholeRun(), done); });
    }
    bool Download() {
        return Await<bool>([](auto done) { ContentPacks::Download("Far", WholeRun(), done); });
    }

    void Restart() {
        Relaunch();
        RunPhase(Phase::Platform);
        Endpoints::Current().UseOneHost(server.Url());
    }

    // Stands before the server because members are destroyed in reverse order: the handler reads
    // this text through the fixture and must not outlive it.
    std::string catalogue;
    ScriptedServer server{[this](const std::string& request) {
        return ScriptedServer::Http(200, Contains(request, "catalogue") ? catalogue : scene);
    }};
};

TEST_F(ContentPacksTest, APackIsDownloadedOnceAndAgainWhenItChangesOrRots) {
    Offer("Far", scene);
    ASSERT_TRUE(Refresh());
    EXPECT_FALSE(Refresh());
    EXPECT_EQ(Needed(), std::ssize(scene));
    ASSERT_TRUE(Download());

    Restart();
    EXPECT_EQ(Needed(), 0);
    Scenes::Load("Far");
    EXPECT_TRUE(WaitUntil([] { return bool(Scenes::FindNode("Downloaded")); }));

    WriteFile(DataFolder::Cache() / "Far.pack", "- name: Tampered\n");
    Restart();
    EXPECT_GT(Needed(), 0);
    ASSERT_TRUE(Download());

    Offer("Far", "[]");
    ASSERT_TRUE(Refresh());
    // The new content is two bytes long, and the outdated file has to go with the catalogue
    // update, before any download.
    EXPECT_EQ(Needed(), 2);
    EXPECT_FALSE(exists(DataFolder::Cache() / "Far.pack"));
}

TEST_F(ContentPacksTest, ProgressMovesOnASlowNetwork) {
    Offer("Far", scene);
    ASSERT_TRUE(Refresh());
    // Set after Refresh so that only the download is slowed: two of four seconds gives 0.5.
    Surroundings::Current().answerDelaySeconds = 4;
    ContentPacks::Download("Far", WholeRun(), [](bool) {});
    Wait(2);
    EXPECT_NEAR(ContentPacks::Status().Completion(), 0.5, 0.1);
}

TEST_F(ContentPacksTest, AWrongDigestOrAKeyThatIsAPathInstallsNothing) {
    Offer("../Far", scene);
    EXPECT_FALSE(Refresh());
    EXPECT_TRUE(is_empty(DataFolder::Cache()));

    // Exactly as long as the scene the server sends, so the size agrees and only the digest can
    // expose the difference.
    Offer("Far", "- name: Promised!!\n");
    ASSERT_TRUE(Refresh());
    EXPECT_FALSE(Download());
    EXPECT_FALSE(Scenes::Exists("Far"));
    EXPECT_FALSE(exists(DataFolder::Cache() / "Far.pack"));
}

}  // namespace
}  // namespace platform

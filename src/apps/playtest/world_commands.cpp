/*
 * Adds the commands that change the world around the game, such as its clock, network, focus,
 * services and push messages, and one that checks the analytics record. Those with Needs::Nothing
 * just set fields of play.surroundings, so they may come before the launch; the others have the
 * game launched first. Words that name an enumeration value go through Choice. Commands that tell
 * the game something directly step a frame, so that it can respond before the next line.
 */
#include "apps/playtest/playtest.h"
#include "engine/base/date_time.h"
#include "engine/base/text.h"
#include "engine/data/enumeration.h"
#include "engine/data/json.h"
#include "platform/services/apple_sign_in.h"
#include "platform/services/push.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace {

using platform::NetworkState;

/// The enumeration value that a word names, in any case.
template <class E>
E Choice(const std::string& word) {
    // Gathers the names tried so far; when none matches, it holds them all for the message.
    std::vector<std::string> names;
    for (const E value : AllValues<E>()) {
        names.push_back(ToLower(NameOf(value)));
        if (names.back() == ToLower(word)) return value;
    }
    Playtest::Fail(fmt::format("\"{}\" is none of {}", word, Join(names, ", ")));
}

}  // namespace

// Takes fractions of an hour: 1.5 is 90 minutes.
PLAY_COMMAND("clock") { WallClock::Advance(TimeSpan::FromHours(words.Number(0))); }

PLAY_COMMAND("clock device") { WallClock::ShiftDevice(TimeSpan::FromHours(words.Number(0))); }

PLAY_COMMAND("network", Needs::Nothing) {
    play.surroundings.network = Choice<NetworkState>(words.Text(0));
    // Ends the delay that an earlier `network slow` may have set.
    play.surroundings.answerDelaySeconds = 0;
}

PLAY_COMMAND("network slow", Needs::Nothing) {
    play.surroundings.network = NetworkState::On;
    play.surroundings.answerDelaySeconds = words.Number(0);
}

PLAY_COMMAND("minimise") {
    // Focus goes before the pause, and `restore` undoes the two in reverse order.
    Application::Current().SetFocus(false);
    Application::Current().SetPaused(true);
    play.Step();
}

PLAY_COMMAND("restore") {
    Application::Current().SetPaused(false);
    Application::Current().SetFocus(true);
    play.Step();
}

PLAY_COMMAND("service", Needs::Nothing) {
    // The outcome stays until another line replaces it for the same service.
    play.surroundings.outcomes[Choice<platform::StandIn>(words.Text(0))] = Choice<platform::Outcome>(words.Text(1));
}

PLAY_COMMAND("social account", Needs::Nothing) { play.surroundings.socialAccount = words.Text(0); }

PLAY_COMMAND("social friend", Needs::Nothing) { play.surroundings.socialFriend = words.Text(0); }

PLAY_COMMAND("apple revoke") { platform::AppleSignIn::Revoke(); }

PLAY_COMMAND("push") {
    platform::Push::Message message;
    // Words are read as pairs of name and value. An odd count fails in Text before the message is
    // raised.
    for (size_t index = 0; index < words.Size(); index += 2) message[words.Text(index)] = words.Text(index + 1);
    platform::Push::MessageReceived->Raise(message);
    play.Step();
}

/// `expect analytics "EVENT" [NAME VALUE ...]`: product analytics has a record of that event in logs/analytics.jsonl,
/// whose parameters, or the record itself (`userId`), hold those values.
PLAY_COMMAND("expect analytics") {
    const auto holds = [&](const Value& record) {
        if (record["event"].AsText() != words.Text(0)) return false;
        for (size_t index = 1; index + 1 < words.Size(); index += 2) {
            const Value* value = record["parameters"].Find(words.Text(index));
            // The parameters come first, so a name found there hides the same name in the record
            // itself.
            if (!value) value = record.Find(words.Text(index));
            // A scalar is compared by its plain text, a list or an object by its written form.
            if (!value || (value->IsScalar() ? value->AsText() : value->ToText()) != words.Text(index + 1))
                return false;
        }
        return true;
    };
    // A file that cannot be read counts as empty, so the command then fails as if no record
    // matched.
    const std::string text = platform::ReadFile(platform::DataFolder::Logs() / "analytics.jsonl").value_or("");
    for (const std::string& line : Split(text, '\n')) {
        // One matching record anywhere in the file is enough. The split leaves an empty piece
        // after a final line break, which is no record to parse.
        if (!line.empty() && holds(ReadJson(line))) return;
    }
    Playtest::Fail("product analytics has no such record of \"" + words.Text(0) + '"');
}

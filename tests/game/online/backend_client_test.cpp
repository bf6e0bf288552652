/*
 * Checks the client's side of the backend protocol at three levels: how an answer becomes a result
 * or an error, which bytes a request puts on the wire, and whether whole operations work against
 * the local backend. The first level feeds answers straight to the reader, the second records
 * requests with scripted servers. The third signs in as a guest and runs each operation through
 * helpers that step the engine until the answer is in. Tests of that level build on state left in
 * the backend by their own earlier calls.
 */
#include "engine/data/json.h"
#include "engine/scene/phase.h"
#include "game/online/http/route.h"
#include "game/online/services/add_analyze_service.h"
#include "game/online/services/ask_friend_service.h"
#include "game/online/services/auth_service.h"
#include "game/online/services/event_service.h"
#include "game/online/services/in_game_analyze_service.h"
#include "game/online/services/loot_box_service.h"
#include "game/online/services/main_menu_analyze_service.h"
#include "game/online/services/notification_service.h"
#include "game/online/services/push_token_service.h"
#include "game/online/services/service_info_service.h"
#include "game/online/services/share_link_service.h"
#include "game/online/services/support_service.h"
#include "game/online/services/user_state_service.h"
#include "platform/network/endpoints.h"
#include "platform/services/push.h"
#include "platform/services/social_network.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using VeltoHttpService::HttpResultDto;
using VeltoHttpService::HttpService;

// Reduces either ending to one string: the result as JSON, or status, error type, code and quoted
// message. The status is dereferenced unchecked, so ReadAnswer must set it on every failure.
template <class T>
std::string EndOf(const platform::HttpAnswer& answer) {
    HttpResultDto<T> envelope;
    const auto failure = HttpService::ReadAnswer(answer, PlaceOf(envelope));
    if (!failure) return WriteJson(BackendJson::From(envelope.result));
    return fmt::format("{} {} {} '{}'", *failure->statusCode, NameOf(failure->error.errorType), failure->error.code,
                       failure->error.message);
}

TEST(BackendAnswers, ErrorsCarryTheStatusAndACodeSplitFromTheMessage) {
    // The text after the first dash becomes the code if it reads as a number, with spaces and a
    // plus sign allowed: "Name taken - +7 " gives 7 and keeps the space before the dash. Otherwise
    // the message stays whole and the body's own code 5 stands. 4294967296 is 2 to the power 32,
    // too big for a 32-bit code, so it is left in the message.
    const std::pair<const char*, const char*> messages[] = {
        {"Name taken-1001", "1001 'Name taken'"}, {"A-12-B", "12 'A'"},   {"Name taken - +7 ", "7 'Name taken '"},
        {"Name-taken", "5 'Name-taken'"},         {"Plain", "5 'Plain'"}, {"Big-4294967296", "5 'Big-4294967296'"}};
    // The HTTP status 409 wins over the statusCode 1 inside the body.
    for (const auto& [message, expected] : messages)
        EXPECT_EQ(EndOf<UserStateDto>(
                      {409, fmt::format(R"({{"statusCode":1,"error":{{"code":5,"message":"{}"}}}})", message)}),
                  fmt::format("409 WebRequestError {}", expected));
    // A body without a usable error still keeps its HTTP status, with code 0 and no message.
    for (const char* body : {"<html>", "", "{}", "null", R"({"error":null})"})
        EXPECT_EQ(EndOf<UserStateDto>({502, body}), "502 WebRequestError 0 ''");
    // Without any HTTP answer the status is reported as 400, and the error type tells it from a
    // real 400.
    EXPECT_EQ(EndOf<UserStateDto>(platform::HttpAnswer::Failure("refused")), "400 NetworkError 0 'Network Error'");
}

TEST(BackendAnswers, NamesMatchInAnyCaseAndABlankAnswerIsNoSuccess) {
    // A null alias turns into an empty string, while userId may stay null. The missing order
    // becomes 0, the unknown field is skipped, and the score of 5000000000 needs more than 32
    // bits.
    EXPECT_EQ(
        EndOf<LeaderBoardDto>(
            {200, R"({"Result":{"ALIAS":null,"score":5000000000,"extra":[],"userRank":{"totalXp":3}}})"}),
        R"({"alias":"","userId":null,"score":5000000000,"order":0,"userRank":{"TotalWins":null,"TotalXp":3,"TotalKill":null,"TotalStars":null}})");
    // Null is a valid result only where the type is optional.
    EXPECT_EQ(EndOf<std::optional<EventDto>>({200, R"({"result":null})"}), "null");
    for (const char* body :
         {"<html>", "null", "{}", R"({"result":null})", R"({"result":{}})", R"({"result":{"serverTime":"noon"}})"})
        EXPECT_EQ(EndOf<ServiceInfoDto>({200, body}), "200 WebRequestError 0 'Unreadable answer'") << body;
}

TEST(HttpUtils, TheUniqueHashIsTheSha1OfTheValuesAlone) {
    // The values join to abc in the order given. The keys add nothing, and sorting by key would
    // give bca and another hash.
    EXPECT_EQ(HttpUtils::CreateUniqueHash({{"z", "a"}, {"y", "bc"}}), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
}

using BackendWire = EngineTest;

TEST_F(BackendWire, RequestsAreWrittenExactlyAndOnlyTheMainHostCanBeMoved) {
    const auto answer = [](const std::string&) { return ScriptedServer::Http(200, R"({"result":{}})"); };
    ScriptedServer usual(answer), moved(answer);
    // This sends every host to the first server, and the base URL set next must pull only the main
    // one away from it.
    platform::Endpoints::Current().UseOneHost(usual.Url());
    // As typed into the developer menu, without the final slash: the paths still go to that host.
    HttpUtils::SetBASE_URL(moved.Url().substr(0, moved.Url().size() - 1));

    // Sent before the token is set, which is why its Authorization header is expected with an
    // empty bearer. The ampersand, space, hash and line break must be escaped, or they would cut
    // the query or the request line.
    AuthService::Instance()->CheckSocialData({"a&b #\r\n", SocialLoginType::Apple});
    HttpUtils::SetToken("secret");
    NotificationService::Instance()->GetAll({{.maxResultCount = 200}});
    NotificationService::Instance()->UpdateNotificationStatus({.id = "m", .isRead = true});
    ShareLinkService::Instance()->Create();
    // A float must be written in its shortest form, 0.1, and not with the digits that widening to
    // double would add.
    InGameAnalyzeService::Instance()->Create({{.SensitivityLastValue = 0.1f}});
    EventService::Instance()->GetActiveEvent();
    // Lets the requests go out before the servers are asked what they received.
    Step();

    EXPECT_THAT(
        moved.Requests(),
        testing::ElementsAre(AllOf(
            StartsWith("GET /api/TokenAuth/CheckSocialData?token=a%26b%20%23%0D%0A&socialLoginType=1 "),
            HasSubstr("Content-Type: application/json\r\nAuthorization: Bearer \r\nGameId: " + HttpUtils::GAME_ID()))));
    // ElementsAre also fixes the number and order of requests. Fields left unset in an update go
    // out as null, and an operation without input still posts an empty object.
    EXPECT_THAT(usual.Requests(),
                testing::ElementsAre(
                    AllOf(HasSubstr("GetAll?&&maxResultCount=200&skipCount=0 "), HasSubstr("Bearer secret\r\n")),
                    EndsWith(R"({"id":"m","isRead":true,"isClaimed":null,"isDelete":null})"), EndsWith("\r\n\r\n{}"),
                    HasSubstr(R"("SensitivityLastValue":0.1,)"), HasSubstr("GetActiveEvent HTTP")));
}

/// The client against the local backend, signed in as a guest.
class BackendClient : public EngineTest {
protected:
    BackendClient() {
        RunPhase(Phase::Prepare);
        // The token is needed by the operations that follow. The device member already has its id
        // here, since member initialisers run before the constructor body.
        HttpUtils::SetToken(Ask(&AuthService::GuestAuth, device).accessToken);
    }

    /// Runs an operation to its end; `status` then holds its error status, or 0.
    template <class Service, class Output>
    Output Finish(
        const std::function<void(Service&, VeltoHttpService::OnResult<Output>, VeltoHttpService::OnError)>& start) {
        // On failure the caller gets this default value, so the status decides whether the output
        // means anything.
        Output output{};
        int32_t callbacks = 0;
        start(
            *Service::Instance(), [&](const Output& result) { output = result, status = 0, ++callbacks; },
            [&](const HttpErrorResultDto& failure) { status = *failure.statusCode, ++callbacks; });
        // The callbacks hold references to locals of this function, so the answer has to arrive
        // within these steps. Exactly one callback may run, either result or error.
        Step(3);
        EXPECT_EQ(callbacks, 1);
        // The expected status is reset as it is read, so it covers just the next operation and
        // must be set right before it.
        EXPECT_EQ(status, std::exchange(expectedStatus, 0)) << DemangledName(typeid(Output));
        return output;
    }

    template <class Service, class Output>
    Output Ask(void (Service::*operation)(Owner, VeltoHttpService::OnResult<Output>, VeltoHttpService::OnError)) {
        return Finish<Service, Output>(
            [&](Service& service, auto result, auto err) { (service.*operation)(WholeRun(), result, err); });
    }

    // The input type is deduced from the operation alone. type_identity_t keeps the argument out
    // of deduction, which is what lets callers pass a braced list.
    template <class Service, class Input, class Output>
    Output Ask(void (Service::*operation)(const Input&, Owner, VeltoHttpService::OnResult<Output>,
                                          VeltoHttpService::OnError),
               const std::type_identity_t<Input>& input) {
        return Finish<Service, Output>(
            [&](Service& service, auto result, auto err) { (service.*operation)(input, WholeRun(), result, err); });
    }

    GeneralAuthDto device{.uniqueId = "device"};
    int64_t status = 0, expectedStatus = 0;
};

TEST_F(BackendClient, AccountsAndTheCloudCopy) {
    const ServiceInfoDto info = Ask(&ServiceInfoService::GetServerInfo);
    EXPECT_NEAR((info.serverTime - DateTime::Now()).TotalSeconds(), 0, 2);
    EXPECT_EQ(info.serverTime.kind, DateTime::Kind::Local);

    AuthService::Instance()->SetUserName("Zoë");
    EXPECT_EQ(Ask(&AuthService::GetSessionInformation).user.name, "Zoë");
    EXPECT_EQ(HttpUtils::GetUserName(), "Zoë");
    EXPECT_FALSE(Ask(&AuthService::DisableDeveloperUser, {"key"}).isSuccess);

    // A byte order mark and 300,000 backslashes, each of which doubles when escaped in JSON, must
    // come back unchanged.
    const std::string state = "\uFEFF{\"a\":\"" + std::string(300'000, '\\') + "\"}";
    Ask(&UserStateService::SaveUserState, {state});
    // Compared inside EXPECT_TRUE, so a mismatch does not print both long strings.
    EXPECT_TRUE(Ask(&UserStateService::GetUserState).state == state);

    // The plus and ampersand must survive the query string of CheckSocialData, where an unescaped
    // plus could be read as a space.
    device.token = "a+b&c";
    Ask(&AuthService::AppleAuth, device);
    EXPECT_TRUE(Ask(&AuthService::CheckSocialData, {"a+b&c", SocialLoginType::Apple}).isDataAvaliable);

    HttpUtils::ClearToken();
    expectedStatus = 401;
    Ask(&AuthService::GetSessionInformation);
}

TEST_F(BackendClient, BoardsInboxSupportBoxesAndAnalysis) {
    EXPECT_EQ(Ask(&LeaderBoardService::SaveRecord, {"Me", 1'000'000, 0, "us", {.TotalXp = 9}}).order, 1);
    EXPECT_EQ(Ask(&LeaderBoardService::CurrentLeaderBoard).at(0).userRank->TotalXp, 9);
    EXPECT_EQ(Ask(&LeaderBoardService::GetCurrentLeaderBoardByCountry).at(0).alias, "Me");

    // value() throws if no event is active, which fails the test here.
    const EventDto event = Ask(&EventService::GetActiveEvent).value();
    EXPECT_TRUE(event.StartDate < DateTime::Now() && DateTime::Now() < event.EndDate);
    Ask(&EventService::SaveEventRecord, {"Me", 1'000'000});
    EXPECT_EQ(Ask(&EventService::GetLeaderBoardByEventId, {event.Id}).at(0).alias, "Me");

    const NotificationDto welcome = Ask(&NotificationService::GetAll, {{.maxResultCount = 200}}).items.at(0);
    EXPECT_EQ(welcome.MessageType, MessageType::Reward);
    EXPECT_EQ(Ask(&NotificationService::UpdateNotificationStatus, {.id = welcome.Id, .isClaimed = true}).isClaimed,
              true);
    EXPECT_NE(Ask(&ShareLinkService::Create).Token, "");

    Ask(&SupportService::Create, {Ask(&SupportService::GetAllSupportSubjects).subjects.at(0), "It jammed"});
    EXPECT_EQ(Ask(&SupportService::GetAll, {{.maxResultCount = 10}}).items.at(0).description, "It jammed");
    expectedStatus = 404;
    Ask(&SupportService::Close, {"no such ticket"});

    const int32_t box = Ask(&LootBoxService::GetAll, {{.maxResultCount = 10}}).items.at(0).id;
    const int32_t gained = Ask(&LootBoxService::Open, {box}).at(0).amount;
    // The opened box must show up in the player's products with the same amount.
    EXPECT_EQ(Ask(&UserProductService::GetAllProducts).at(0).amount, gained);
    // The box was opened above, so opening it again is a conflict.
    expectedStatus = 409;
    Ask(&LootBoxService::OpenNow, {box});

    EXPECT_EQ(Ask(&MainMenuAnalyzeService::Create, {{.TotalFriendsInvited = 3}}).data.TotalFriendsInvited, 3);
    EXPECT_EQ(Ask(&InGameAnalyzeService::Create, {{.LevelName = "MBridge"}}).data.LevelName, "MBridge");
    EXPECT_NE(Ask(&AddAnalyzeService::Create, {.type = "Rematch"}).id, "");
}

TEST_F(BackendClient, AFriendRequestArrivesAsAPushMessage) {
    platform::SocialNetwork::SignIn({"email"}, WholeRun(), [](const auto&) {});
    // Both subscriptions are made before Push::Start, so a token or message announced by the start
    // has a listener.
    platform::Push::TokenReceived->Subscribe(
        WholeRun(), [](const std::string& token) { PushTokenService::Instance()->UpdatePushToken({token}); });
    std::vector<platform::Push::Message> messages;
    platform::Push::MessageReceived->Subscribe(
        WholeRun(), [&](const platform::Push::Message& message) { messages.push_back(message); });
    platform::Push::Start();
    Step();

    const auto account = platform::SocialNetwork::CurrentToken().value();
    device.token = account.text;
    // Ties this guest to the social account. The request below names that same account as the
    // friend, so one client plays both sides and receives both messages.
    Ask(&AuthService::FacebookAuth, device);
    Ask(&AskFriendService::AskFriendEnergy, {"test", "test", account.userId});
    ASSERT_TRUE(WaitUntil([&] { return messages.size() == 1; }));
    // Answers the request by the id carried in the first message, which brings the second one.
    Ask(&AskFriendService::EarnFriendEnergy, {messages[0].at("id")});
    ASSERT_TRUE(WaitUntil([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages[1].at("notification_type"), "earn_energy");
}

TEST_F(BackendClient, AnAnswerSurvivesASceneChangeUnlessItsOwnerDoesNot) {
    // The delay keeps both answers out until the scene has changed.
    platform::Surroundings::Current().answerDelaySeconds = 1;
    std::string heard;
    ServiceInfoService::Instance()->GetServerInfo(WholeRun(), [&](const ServiceInfoDto&) { heard += "kept"; });
    // The panel belongs to the old scene and goes with it, so its callback must not run. The other
    // callback is owned by the whole run.
    ServiceInfoService::Instance()->GetServerInfo(SceneNode::Create("Panel"),
                                                  [&](const ServiceInfoDto&) { heard += "dropped"; });
    // The new scene brings a second ServiceInfoService, which has to give way to the one still
    // waiting for answers.
    LoadScene("- {name: Second, ServiceInfoService: {}}");
    Wait(2);
    EXPECT_EQ(heard, "kept");
    EXPECT_TRUE(WasLogged("[ServiceInfoService]: Not null, destroy"));
}

}  // namespace

#include "server/api.h"

#include <fmt/format.h>

#include <functional>

#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "server/operations/operations.h"

namespace server {
namespace {

/// What a caller must present: nothing; the game's id, as a sign-in does; the game's id and a player's token; a push
/// service's token.
enum class Access { Open, Game, AccessToken, PushToken };

/// The largest body a route takes: each is its largest real request with room to spare. A cloud save after fifty
/// battles of the campaign is 63 KiB; one that has grown for years of play still goes up.
constexpr size_t SmallBody = 8 << 10, TextBody = 32 << 10, SaveBody = 1 << 20;

struct Route {
    std::string_view method, path;
    Json (*operation)(Call&);
    Access access = Access::AccessToken;
    size_t maxBody = SmallBody;
};

constexpr Route Routes[] = {
    {"POST", "/api/TokenAuth/GuestAuthenticate", SignInGuest, Access::Game},
    {"POST", "/api/TokenAuth/AuthenticateFacebook", SignInFacebook, Access::Game},
    {"POST", "/api/TokenAuth/AuthenticateApple", SignInApple, Access::Game},
    {"GET", "/api/TokenAuth/CheckSocialData", CheckSocialData},
    {"GET", "/api/services/app/Session/GetCurrentLoginInformations", GetSession},
    {"POST", "/api/services/app/UserClient/SetUserName", SetUserName},
    {"POST", "/api/services/app/UserClient/DisableDeveloperUser", DisableDeveloperUser},
    {"POST", "/api/services/app/UserStateClient/CreateOrUpdate", SaveUserState, Access::AccessToken, SaveBody},
    {"GET", "/api/services/app/UserStateClient/Get", GetUserState},
    {"GET", "/api/services/app/ServiceInfo/GetServiceInfo", GetServiceInfo, Access::Open},
    {"GET", "/api/services/app/LeaderBoardClient/CurrentLeaderBoard", GetGlobalBoard},
    {"GET", "/api/services/app/LeaderBoardClient/GetCurrentLeaderBoardByCountry", GetCountryBoard},
    {"POST", "/api/services/app/LeaderBoardClient/SaveRecord", SaveRecord},
    {"GET", "/api/services/app/EventClient/GetActiveEvent", GetActiveEvent, Access::Open},
    {"GET", "/api/services/app/LeaderBoardClient/GetLeaderBoardByEventId", GetEventBoard},
    {"POST", "/api/services/app/LeaderBoardClient/SaveEventRecord", SaveEventRecord},
    {"GET", "/api/services/app/LootBoxClient/GetAll", GetLootBoxes},
    {"POST", "/api/services/app/LootBoxClient/OpenLootBox", OpenLootBox},
    {"POST", "/api/services/app/LootBoxClient/OpenNowLootBox", OpenLootBoxNow},
    {"GET", "/api/services/app/UserProductClient/GetAllProducts", GetProducts},
    {"POST", "/api/services/app/AskFriendClient/AskFriendEnergy", AskFriendEnergy},
    {"POST", "/api/services/app/AskFriendClient/EarnFriendEnergy", EarnFriendEnergy},
    {"GET", "/api/services/app/NotificationClient/GetAll", GetInbox},
    {"POST", "/api/services/app/NotificationClient/UpdateNotificationStatus", UpdateMessageStatus},
    {"POST", "/api/services/app/PushTokenClient/CreateOrUpdate", UpdatePushToken},
    {"POST", "/api/services/app/ShareLinkClient/CreateShareLink", CreateShareLink},
    {"POST", "/api/services/app/SupportClient/Create", CreateTicket, Access::AccessToken, TextBody},
    {"POST", "/api/services/app/SupportClient/CloseSupport", CloseTicket},
    {"GET", "/api/services/app/SupportClient/GetSupportSubjects", GetSupportSubjects},
    {"GET", "/api/services/app/SupportClient/GetAll", GetTickets},
    {"POST", "/api/services/app/MainMenuAnalyzeClient/Create", KeepMenuAnalysis, Access::AccessToken, TextBody},
    {"POST", "/api/services/app/InGameAnalyzeClient/Create", KeepBattleAnalysis, Access::AccessToken, TextBody},
    {"POST", "/api/services/app/AdAnalyzeClient/Create", KeepAdAnalysis, Access::AccessToken, TextBody},
    {"POST", "/push/messages", TakePushMessages, Access::PushToken},
    {"GET", "/content/catalogue", GetCatalogue, Access::Open},
};

constexpr std::string_view PacksPath = "/content/packs/";

std::string Write(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Route& FindRoute(const Request& request) {
    for (const Route& route : Routes)
        if (route.path == request.path && route.method == request.method) return route;
    throw Refusal(404, "No such operation");
}

/// The token of an Authorization header that gives one: its scheme in any case, then one or more spaces.
std::optional<std::string> BearerToken(std::string_view credentials) {
    constexpr std::string_view scheme = "bearer";
    if (credentials.size() <= scheme.size() || credentials[scheme.size()] != ' ' ||
        ToLower(credentials.substr(0, scheme.size())) != scheme)
        return std::nullopt;
    return std::string(Trim(credentials.substr(scheme.size())));
}

int64_t Authenticate(Store& store, const Request& request, Access access) {
    if (const std::optional<std::string> token = BearerToken(request.authorization)) {
        if (access == Access::AccessToken) {
            if (const auto user = store.UserOfToken(*token)) return *user;
        } else if (const auto row =
                       store.database.First("SELECT id FROM users WHERE push_digest = ?", {Sha256Hex(*token)})) {
            return row->Integer(0);
        }
    }
    throw Refusal(401, "Not signed in");
}

/// What `work` answers, or the error envelope of what it throws.
Reply Guarded(const std::function<Reply()>& work) {
    try {
        return work();
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.status, refusal.what());
    } catch (const std::exception& failure) {
        Log::Error("Backend operation failed: {}", failure.what());
        return ErrorReply(500, "Internal error");
    }
}

bool NeedsToken(Access access) { return access == Access::AccessToken || access == Access::PushToken; }

void CheckGame(const Route& route, const Request& request, const std::string& gameId) {
    if ((route.access == Access::Game || route.access == Access::AccessToken) && request.gameId != gameId)
        throw Refusal(401, "Unknown game");
}

Reply ServePack(const Seed& seed, std::string_view sha256) {
    for (const ContentPack& pack : seed.packs)
        if (pack.sha256 == sha256) return {200, pack.bytes, "application/octet-stream"};
    throw Refusal(404, "No such content pack");
}

/// What `afterward` reads once a change has landed, or the operation's own `result` when that read fails: the change
/// is kept all the same, and an error would have the client make it again.
Json AnswerOnceLanded(Store& store, int64_t user, const std::string& address,
                      const std::function<Json(Call&)>& afterward, Json result) {
    try {
        store.Transact([&] {
            const Input none = Input::FromQuery({});
            Call call{store, store.database, user, none, address};
            result = afterward(call);
        });
    } catch (const std::exception& failure) {
        Log::Error("Backend answer after a change failed: {}", failure.what());
    }
    return result;
}

}  // namespace

std::optional<size_t> Api::BodyLimit(std::string_view method, std::string_view path) {
    for (const Route& route : Routes)
        if (route.path == path && route.method == method) return route.method == "GET" ? 0 : route.maxBody;
    if (method == "GET" && path.starts_with(PacksPath)) return 0;
    return std::nullopt;
}

std::string Api::MethodsOf(std::string_view path) {
    std::string methods;
    for (const Route& route : Routes)
        if (route.path == path) methods = route.method == "GET" ? "GET, HEAD" : std::string(route.method);
    if (path.starts_with(PacksPath)) methods = "GET, HEAD";
    return methods;
}

Reply ErrorReply(int status, const std::string& message) {
    return {status, Write({{"result", nullptr}, {"error", {{"code", 0}, {"message", message}}}})};
}

Api::Api(Store& store, std::string gameId) : store(store), gameId(std::move(gameId)) {}

Reply Api::Handle(const Request& request) const {
    return Guarded([&] { return Dispatch(request); });
}

HeadVerdict Api::JudgeHead(const Request& request) const {
    int64_t user = 0;
    Reply reply = Guarded([&] {
        const Route& route = FindRoute(request);
        CheckGame(route, request, gameId);
        if (NeedsToken(route.access)) store.Transact([&] { user = Authenticate(store, request, route.access); });
        return Reply{};
    });
    if (reply.status != 200) return {std::move(reply)};
    return {std::nullopt, user};
}

int64_t Api::AccountOf(const Request& request) const {
    const std::optional<std::string> token = BearerToken(request.authorization);
    if (!token) return 0;
    int64_t user = 0;
    // A store that fails here fails the request itself too, which answers for it.
    try {
        store.Transact([&] { user = store.UserOfToken(*token).value_or(0); });
    } catch (const std::exception&) {
    }
    return user;
}

Reply Api::Dispatch(const Request& request) const {
    if (request.method == "GET" && request.path.starts_with(PacksPath))
        return ServePack(store.seed, std::string_view(request.path).substr(PacksPath.size()));

    const Route& route = FindRoute(request);
    CheckGame(route, request, gameId);

    // The body is read once, before the transaction, which may run twice and the second time as the one writer; one
    // that is unreadable is refused once the caller is known, as before.
    std::optional<Input> input;
    std::optional<Refusal> unreadable;
    try {
        input.emplace(request.method == "GET" ? Input::FromQuery(request.query) : Input::FromBody(request.body));
    } catch (const Refusal& refusal) {
        unreadable = refusal;
    }
    Json result;
    int64_t user = 0;
    std::function<Json(Call&)> answerAfterward;
    // The writer is taken in the turn of the player whose token it gives, or else of the address it comes from.
    std::string whose = request.address;
    store.Transact(
        [&] {
            user = NeedsToken(route.access) ? Authenticate(store, request, route.access) : 0;
            if (user != 0) whose = fmt::format("player {}", user);
            if (unreadable) throw *unreadable;
            Call call{store, store.database, user, *input, request.address};
            result = route.operation(call);
            answerAfterward = std::move(call.answerAfterward);
        },
        whose);
    if (answerAfterward) result = AnswerOnceLanded(store, user, request.address, answerAfterward, std::move(result));
    Reply reply{200, Write({{"result", std::move(result)}})};
    reply.user = user;
    return reply;
}

}  // namespace server

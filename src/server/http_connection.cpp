#include "server/http_connection.h"

#include <fmt/format.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <array>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <limits>
#include <optional>

#include "server/api.h"
#include "server/counted_body.h"
#include "server/http_server.h"
#include "server/request_target.h"

namespace server {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;
using namespace std::chrono_literals;

/// The largest head, and the most that a connection keeps unread at once: that bounds a chunked body's trailer too,
/// which the parser takes only whole.
constexpr uint32_t MaxHeadBytes = 16 << 10;
/// Each stretch this long of a body must bring its share of the body rate.
constexpr std::chrono::seconds BodyWindow{5};
/// What a connection reads while it waits for a request.
constexpr size_t FirstReadBytes = 1024;
/// How long a closing connection waits for the client to take its last answer and close too, and the most that it
/// reads meanwhile: a client told no from a head that goes on to send the largest body whole is still let go cleanly,
/// and one that sends on without end is reset there.
constexpr auto LingerTime = 2s;
constexpr uint64_t LingerBytes = 1 << 20;
/// What a closing connection reads at once of what the client still sends.
constexpr size_t DiscardReadBytes = 64 << 10;
/// How long a client turned away for want of room has to say what it wanted.
constexpr std::chrono::seconds RefusalTime{2};
/// What a client turned away for want of room is told to wait, in seconds.
constexpr const char* RetryAfter = "5";
/// The longest target that an access-log line shows.
constexpr size_t LoggedTargetBytes = 200;
/// How soon, and then at most how seldom, a kept connection looks again at what the kernel holds of its last answer.
constexpr std::chrono::milliseconds FirstSentCheck{5}, LastSentCheck{500};
/// How long a kept connection that a drain finds between requests may still send the next one, when its last answer
/// has only just left: one sent at once on the answer is then read and answered rather than cut off.
constexpr auto NextRequestTime = 200ms;

Reply Busy() { return ErrorReply(503, "The server is busy, try again later"); }

/// Frees what a text holds: assigning an empty one would keep its storage.
void Free(std::string& text) { std::string().swap(text); }

/// One client's connection, plain or under TLS, from its first request to its last answer.
template <typename Stream>
class Connection final : public Waiting,
                         public IdleConnection,
                         public std::enable_shared_from_this<Connection<Stream>> {
    static constexpr bool Secure = !std::is_same_v<Stream, beast::tcp_stream>;

public:
    Connection(HttpServer& server, tcp::socket socket, std::string address, bool refused)
        requires(!Secure)
        : server(server),
          stream(std::move(socket)),
          address(address),
          refused(refused),
          share(server.budget, address),
          sentCheck(stream.get_executor()) {
        ++server.live;
    }
    Connection(HttpServer& server, tcp::socket socket, std::string address, bool refused)
        requires Secure
        : server(server),
          stream(std::move(socket), *server.tls),
          address(address),
          refused(refused),
          share(server.budget, address),
          sentCheck(stream.get_executor()) {
        ++server.live;
    }
    Connection(const Connection&) = delete;

    ~Connection() {
        Wake();
        server.Unwait(this);
        if (!closing) --server.live;
        if (refused)
            --server.refusing;
        else
            server.Leave(address);
    }

    void Start() {
        net::dispatch(stream.get_executor(), [self = this->shared_from_this()] { self->Begin(); });
    }

    void CloseIfIdle() override {
        net::post(stream.get_executor(), [self = this->shared_from_this()] {
            ErrorCode error;
            if (!self->waiting || self->Tcp().socket().available(error) > 0 ||
                Clock::now() - self->idleSince < NextRequestTime)
                return;
            self->Tcp().cancel();
        });
    }

    void GiveWay(uint64_t since) override {
        net::post(stream.get_executor(), [self = this->shared_from_this(), since] {
            if (self->idleMark != since) return;
            self->idleMark = 0;
            self->Tcp().cancel();
            self->sentCheck.cancel();
        });
    }

private:
    void Begin() {
        Rest();
        Tcp().expires_after(refused ? std::min(RefusalTime, std::chrono::seconds(server.limits.headSeconds))
                                    : std::chrono::seconds(server.limits.headSeconds));
        if constexpr (Secure)
            stream.async_handshake(net::ssl::stream_base::server, [self = this->shared_from_this()](ErrorCode error) {
                if (!error) self->AwaitRequest(true);
            });
        else
            AwaitRequest(true);
    }

    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream); }

    /// From when it has no whole head, on a new connection or between requests, until it has one, a newcomer may take
    /// its slot; a connection turned away holds none.
    void Rest() {
        if (!refused) idleMark = server.Idle(this->weak_from_this());
    }

    void Wake() {
        if (idleMark != 0) server.Busy(std::exchange(idleMark, 0));
    }

    /// Waits for a request's first bytes: on a new connection within the head's deadline, which covers the TLS
    /// handshake too, on a kept one for as long as it may idle.
    void AwaitRequest(bool first) {
        if (!first) {
            Rest();
            idleSince = Clock::now();
            Tcp().expires_after(std::chrono::seconds(server.limits.idleSeconds));
        }
        if (buffer.size() > 0) return ReadHead(first);
        // A drain closes it while it waits.
        waiting = true;
        server.Wait(this, this->weak_from_this());
        stream.async_read_some(buffer.prepare(FirstReadBytes),
                               [self = this->shared_from_this(), first](ErrorCode error, size_t size) {
                                   self->waiting = false;
                                   self->server.Unwait(self.get());
                                   if (error == net::error::operation_aborted && self->server.draining)
                                       return self->Finish();
                                   if (error) return;
                                   self->buffer.commit(size);
                                   self->ReadHead(first);
                               });
    }

    void ReadHead(bool first) {
        started = Clock::now();
        if (!first) Tcp().expires_after(std::chrono::seconds(server.limits.headSeconds));
        parser.emplace();
        parser->get().body().share = &share;
        parser->header_limit(MaxHeadBytes);
        // The route's own limit applies once the head says which route it is.
        parser->body_limit(std::numeric_limits<uint64_t>::max());
        http::async_read_header(stream, buffer, *parser,
                                [self = this->shared_from_this()](ErrorCode error, size_t) { self->OnHead(error); });
    }

    void OnHead(ErrorCode error) {
        Wake();
        const http::request<CountedBody>& head = parser->get();
        const std::string_view target(head.target().data(), head.target().size());
        // A head refused after its request line is logged by that line.
        loggedTarget = target.empty() ? "-" : target.substr(0, std::min(target.find('?'), LoggedTargetBytes));
        method = head.method_string().empty() ? "-" : std::string(head.method_string());
        if (error) return Unreadable(error);
        request = {};
        ReadTarget(target, request);
        request.method = head.method() == http::verb::head ? "GET" : method;
        request.authorization = std::string(head[http::field::authorization]);
        request.gameId = std::string(head["GameId"]);
        request.address = address;
        headOnly = head.method() == http::verb::head;
        if (refused) return Answer(Busy(), false);
        // A coding after the last chunked, or in place of it, leaves no way to tell where the body ends.
        if (head.count(http::field::transfer_encoding) > 0 && !parser->chunked())
            return Answer(ErrorReply(400, "The request is unreadable"), false);
        if (head.method() == http::verb::options) return AnswerOptions();

        const std::optional<size_t> limit = Api::BodyLimit(request.method, request.path);
        const auto length = parser->content_length();
        if (length && *length > limit.value_or(0))
            return Answer(ErrorReply(limit ? 413 : 404, limit ? "The body is too large" : "No such operation"), false);
        bodyLimit = limit.value_or(0);
        parser->body_limit(bodyLimit);
        if (parser->is_done()) return Dispatch();
        OnWorker(
            true, [](Connection& self) { return self.server.api.JudgeHead(self.request); },
            [](Connection& self, HeadVerdict verdict) {
                if (verdict.refusal) return self.Answer(std::move(*verdict.refusal), false);
                if (self.server.budget.Spent(verdict.user)) return self.Answer(Busy(), false);
                // The body counts what it holds as it arrives, for the account that sends it.
                self.parser->get().body().account = verdict.user;
                self.AwaitBody();
            });
    }

    /// Reads a body that its head has earned, after telling a client that waits for it to go on.
    void AwaitBody() {
        const http::request<CountedBody>& head = parser->get();
        if (beast::iequals(head[http::field::expect], "100-continue")) {
            interim.emplace(http::status::continue_, head.version());
            Tcp().expires_after(std::chrono::seconds(server.limits.writeSeconds));
            return http::async_write(stream, *interim, [self = this->shared_from_this()](ErrorCode error, size_t) {
                if (!error) self->ReadBody();
            });
        }
        ReadBody();
    }

    void AnswerOptions() {
        const std::string methods = Api::MethodsOf(request.path);
        if (methods.empty()) return Answer(ErrorReply(404, "No such operation"), false);
        response = http::response<http::string_body>(http::status::no_content, 11);
        response.set(http::field::allow, methods);
        Write(204, parser->get().keep_alive() && !parser->content_length());
    }

    /// Reads the body as it comes: each `BodyWindow` must bring the window's share at the body rate, or the rest of
    /// the body, so that a body that stops is let go within the window whatever length it announced.
    void ReadBody() {
        owed = static_cast<uint64_t>(BodyWindow.count()) * static_cast<uint64_t>(server.limits.bodyBytesPerSecond);
        Tcp().expires_after(BodyWindow);
        ReadBodyPart();
    }

    void ReadBodyPart() {
        http::async_read_some(stream, buffer, *parser, [self = this->shared_from_this()](ErrorCode error, size_t used) {
            if (error) return self->Unreadable(error);
            if (self->parser->is_done()) return self->Dispatch();
            if (used >= self->owed) return self->ReadBody();
            self->owed -= used;
            self->ReadBodyPart();
        });
    }

    /// Answers what the parser refused; a connection that failed or ran out of time has no one to answer.
    void Unreadable(ErrorCode error) {
        if (parser->get().body().outOfRoom) {
            // What the body held goes back at once, for others to use while the refusal leaves.
            Free(parser->get().body().text);
            share.LetGo();
            return Answer(Busy(), false);
        }
        if (error == http::error::body_limit) return Answer(ErrorReply(413, "The body is too large"), false);
        if (error.category() != http::make_error_code(http::error::bad_target).category() ||
            error == http::error::end_of_stream || error == http::error::partial_message)
            return;
        Answer(ErrorReply(400, "The request is unreadable"), false);
    }

    /// Runs the operation on a worker; its body is let go once it has run, and its answer counts while it is written
    /// and while the kernel holds it.
    /// A read told to come back has changed nothing, but a write has landed by then: its answer takes the place of its
    /// body whatever others hold, so that it says what was done and a retry does not do it twice.
    void Dispatch() {
        request.body = std::move(parser->get().body().text);
        const bool reads = request.method == "GET";
        OnWorker(
            reads,
            [](Connection& self) {
                // An account that holds its part is not run a read whose answer would be refused in turn.
                if (self.request.method == "GET" && !self.request.authorization.empty() &&
                    self.server.budget.AnySpent() && self.server.budget.Spent(self.server.api.AccountOf(self.request)))
                    return Busy();
                return self.server.api.Handle(self.request);
            },
            [reads](Connection& self, Reply reply) {
                Free(self.request.body);
                if (!reads)
                    self.share.HoldInstead(reply.body.size(), reply.user);
                else if (self.share.LetGo(); !self.share.Hold(reply.body.size(), reply.user))
                    reply = Busy();
                self.Answer(std::move(reply), self.parser->get().keep_alive());
            });
    }

    /// Runs `work` on a reader's thread, or in its turn on a worker's, so that the store never holds up the threads
    /// that move bytes, and then `then` with what it returns on this connection's strand.
    template <typename Work, typename Then>
    void OnWorker(bool reads, Work work, Then then) {
        auto job = [self = this->shared_from_this(), work, then] {
            net::post(self->stream.get_executor(),
                      [self, then, result = work(*self)]() mutable { then(*self, std::move(result)); });
        };
        if (reads) return net::post(server.readers, std::move(job));
        // An operation takes its turn among those of the account whose token its head gives, or of its address.
        const int64_t account = parser->get().body().account;
        server.turns.Run(account != 0 ? fmt::format("player {}", account) : address, std::move(job));
    }

    void Answer(Reply reply, bool keep) {
        response = http::response<http::string_body>();
        response.version(11);
        response.result(static_cast<unsigned>(reply.status));
        response.set(http::field::content_type, reply.contentType);
        if (reply.status == 503) response.set(http::field::retry_after, RetryAfter);
        response.body() = std::move(reply.body);
        response.prepare_payload();
        if (headOnly) response.body().clear();
        Write(reply.status, keep);
    }

    void Write(int status, bool keep) {
        keep = keep && !server.draining;
        response.keep_alive(keep);
        Tcp().expires_after(std::chrono::seconds(server.limits.writeSeconds));
        // An answer that does not leave in time is dropped with the connection, all that the kernel holds of it too.
        Abandon(true);
        http::async_write(stream, response, [self = this->shared_from_this(), status, keep](ErrorCode error, size_t) {
            self->server.Log(self->address, self->method, self->loggedTarget, status, self->started);
            self->ForgetRequest();
            if (error) return;
            self->Abandon(false);
            if (!keep) return self->Finish();
            self->sentBy = Clock::now() + std::chrono::seconds(self->server.limits.writeSeconds);
            // It holds no request meanwhile, and may give its slot to a newcomer.
            self->Rest();
            self->AwaitSent(FirstSentCheck);
        });
    }

    /// Whether closing the connection drops what the kernel still holds for the client, rather than leaving the kernel
    /// to deliver it for as long as the client keeps it waiting.
    void Abandon(bool drop) {
        ErrorCode ignored;
        Tcp().socket().set_option(net::socket_base::linger(drop, 0), ignored);
    }

    /// What the kernel still holds of the answers sent, not yet taken by the client.
    uint64_t KernelHolds() {
        int queued = 0;
        if (ioctl(Tcp().socket().native_handle(), SIOCOUTQ, &queued) != 0) return 0;
        return static_cast<uint64_t>(std::max(0, queued));
    }

    /// Reads the next request once the client has taken nearly all of the last answer: until then what the kernel
    /// holds of it counts against the connection's share, and a client that asks again and again without reading
    /// holds no more than one answer and the kernel's buffer. Looked at after `wait`, and then less and less often.
    void AwaitSent(std::chrono::milliseconds wait) {
        const uint64_t held = KernelHolds();
        share.Sent(held);
        if (held <= SmallRequestBytes) {
            Wake();
            return AwaitRequest(false);
        }
        if (server.draining) return Finish();
        if (Clock::now() >= sentBy) return Abandon(true);
        sentCheck.expires_after(wait);
        sentCheck.async_wait([self = this->shared_from_this(), wait](ErrorCode error) {
            if (!error) self->AwaitSent(std::min(2 * wait, LastSentCheck));
        });
    }

    /// Lets go of all that the request and its answer took, so that a kept connection holds no more than a new one.
    void ForgetRequest() {
        parser.reset();
        Free(response.body());
        response = {};
        request = {};
        share.LetGo();
        buffer.shrink_to_fit();
    }

    /// Closes the connection the way that lets the client read the last answer: TLS says close_notify, and a plain
    /// connection reads what the client still sends, so that closing with it unread does not reset the connection.
    void Finish() {
        if (!std::exchange(closing, true)) --server.live;
        Tcp().expires_after(LingerTime);
        if constexpr (Secure) {
            stream.async_shutdown([self = this->shared_from_this()](ErrorCode) {});
        } else {
            ErrorCode ignored;
            Tcp().socket().shutdown(tcp::socket::shutdown_send, ignored);
            buffer.clear();
            buffer.shrink_to_fit();
            Linger();
        }
    }

    /// Waits for what the client still sends; at each wake, reads and drops all that has come, so that a client that
    /// sends on costs a wake for each part that it sends rather than a read for each kilobyte.
    void Linger() {
        stream.async_read_some(net::buffer(&lingerByte, 1),
                               [self = this->shared_from_this()](ErrorCode error, size_t size) {
                                   self->lingered += size;
                                   if (!error && self->Discard()) self->Linger();
                               });
    }

    /// False once the client has sent more than a closing connection takes, or the connection has failed.
    bool Discard() {
        // Each thread's own: only this connection's strand reads into it, and only while this runs.
        thread_local std::array<char, DiscardReadBytes> scratch;
        tcp::socket& socket = Tcp().socket();
        ErrorCode error;
        for (size_t ready = socket.available(error); !error && ready > 0 && lingered <= LingerBytes;
             ready = socket.available(error))
            lingered += socket.read_some(net::buffer(scratch.data(), std::min(ready, scratch.size())), error);
        return !error && lingered <= LingerBytes;
    }

    HttpServer& server;
    Stream stream;
    const std::string address;
    const bool refused;
    beast::flat_buffer buffer{MaxHeadBytes};
    std::optional<http::request_parser<CountedBody>> parser;
    std::optional<http::response<http::empty_body>> interim;
    http::response<http::string_body> response;
    Request request;
    std::string method, loggedTarget;
    /// What the request's body and answer hold of the listener's memory.
    BudgetShare share;
    /// The route's body limit, and what the body still owes within its window.
    uint64_t bodyLimit = 0, owed = 0;
    bool headOnly = false, waiting = false, closing = false;
    /// Where a closing connection waits for what the client still sends, and how much it has read so.
    char lingerByte = 0;
    uint64_t lingered = 0;
    /// Where it stands among the idle connections; 0 while it is not one.
    uint64_t idleMark = 0;
    /// Looks again at what the kernel holds of an answer sent, until the client must have taken it.
    net::steady_timer sentCheck;
    Clock::time_point started = Clock::now(), idleSince = started, sentBy = started;
};

}  // namespace

void StartConnection(HttpServer& server, tcp::socket socket, std::string address, bool refused) {
    if (server.tls)
        std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(server, std::move(socket),
                                                                           std::move(address), refused)
            ->Start();
    else
        std::make_shared<Connection<beast::tcp_stream>>(server, std::move(socket), std::move(address), refused)
            ->Start();
}

}  // namespace server

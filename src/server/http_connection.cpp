#include "server/http_connection.h"

#include <fmt/format.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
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
/// How long a closing connection waits for the client to close too once it has taken the last answer, and the most
/// that it reads meanwhile: a client told no from a head that goes on to send the largest body whole is still let go
/// cleanly, and one that sends on without end is reset there.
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
/// How soon, and then at most how seldom, a connection looks again at what the kernel holds of its last answer.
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
            // One whose client has not taken all of its answer is reset, as it has been set to be since the answer's
            // first byte, so that the kernel drops what it still holds.
            self->sending = Sending::Nothing;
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
    /// its slot, as it may from when it waits only for its client to take an answer (`answered`), counted anew each
    /// time the client takes some; a connection turned away holds none.
    void Rest(bool answered = false) {
        Wake();
        if (!refused) idleMark = server.Idle(this->weak_from_this(), answered);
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

    /// Writes the answer a part at a time, as the kernel takes it.
    void Write(int status, bool keep) {
        keep = keep && !server.draining;
        response.keep_alive(keep);
        serializer.emplace(response);
        // The deadline is on what the client takes, not on the whole: the connection looks at that as it goes.
        Tcp().expires_never();
        Abandon(true);
        sending = Sending::Writing;
        tookAt = Clock::now();
        lastHeld = KernelHolds();
        Watch(LastSentCheck);
        WritePart(status, keep);
    }

    void WritePart(int status, bool keep) {
        http::async_write_some(stream, *serializer,
                               [self = this->shared_from_this(), status, keep](ErrorCode error, size_t size) {
                                   // Past the kernel's first fill, it takes more only as the client takes some.
                                   if (size > 0) self->tookAt = Clock::now();
                                   if (!error && !self->serializer->is_done()) return self->WritePart(status, keep);
                                   self->Written(error, status, keep);
                               });
    }

    void Written(ErrorCode error, int status, bool keep) {
        server.Log(address, method, loggedTarget, status, started);
        serializer.reset();
        // What the kernel holds counts before what the answer held goes back.
        if (!error) share.Sent(KernelHolds());
        ForgetRequest();
        if (error) return End();
        if (!keep) return Finish();
        sending = Sending::Draining;
        // It holds no request meanwhile, and may give its slot to a newcomer.
        Rest(true);
        Look(FirstSentCheck);
    }

    /// Whether closing the connection drops what the kernel still holds for the client, rather than leaving the kernel
    /// to deliver it for as long as the client keeps it waiting: so from an answer's first byte until the kernel holds
    /// none of it, however the connection ends.
    void Abandon(bool drop) {
        ErrorCode ignored;
        Tcp().socket().set_option(net::socket_base::linger(drop, 0), ignored);
    }

    /// What the kernel still holds of the answers sent, not yet taken by the client: nothing once the client has reset
    /// the connection, though the kernel's count of what was never acknowledged stays as it was.
    uint64_t KernelHolds() {
        const int socket = Tcp().socket().native_handle();
        tcp_info info{};
        socklen_t size = sizeof info;
        if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || info.tcpi_state == TCP_CLOSE) return 0;
        int queued = 0;
        if (ioctl(socket, SIOCOUTQ, &queued) != 0) return 0;
        return static_cast<uint64_t>(std::max(0, queued));
    }

    /// Looks at what the kernel holds of the last answer after `wait`, and then less and less often.
    void Watch(std::chrono::milliseconds wait) {
        sentCheck.expires_after(wait);
        sentCheck.async_wait([self = this->shared_from_this(), wait](ErrorCode error) {
            if (!error) self->Look(std::min(2 * wait, LastSentCheck));
        });
    }

    /// Until the client has taken the last answer, what the kernel holds of it counts against the connection's share,
    /// and a client that takes none of it for the write deadline is reset. A kept connection reads its next request
    /// once the client has taken all but a little, so that a client that asks again and again without reading holds no
    /// more than one answer and the kernel's buffer; a closing one closes once the client has taken it all.
    void Look(std::chrono::milliseconds next) {
        if (sending == Sending::Nothing) return;
        const uint64_t held = KernelHolds();
        if (held < lastHeld) {
            tookAt = Clock::now();
            // Of those that wait for their client, the one that has taken nothing for longest gives way first.
            if (idleMark != 0 && (sending == Sending::Draining || sending == Sending::Closing)) Rest(true);
        }
        lastHeld = held;
        if (sending != Sending::Writing) share.Sent(held);
        if (sending == Sending::Draining && held <= SmallRequestBytes) {
            sending = Sending::Tail;
            AwaitRequest(false);
        }
        if (held == 0 && sending == Sending::Tail) {
            sending = Sending::Nothing;
            sentCheck.cancel();
            return Abandon(false);
        }
        if (held == 0 && sending == Sending::Closing && (peerClosed || Clock::now() >= lingerBy)) {
            Abandon(false);
            return End();
        }
        const auto deadline = tookAt + std::chrono::seconds(server.limits.writeSeconds);
        if (held > 0 && Clock::now() >= deadline) {
            Abandon(true);
            return End();
        }
        if (sending == Sending::Draining && server.draining) return Finish();
        // Looked at again by the deadline too, so that it is kept to the millisecond.
        if (held > 0)
            next =
                std::clamp(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()), FirstSentCheck, next);
        Watch(next);
    }

    /// Closes the connection at once, resetting it or not as `Abandon` last said.
    void End() {
        sending = Sending::Nothing;
        sentCheck.cancel();
        Tcp().close();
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
    /// connection reads what the client still sends, so that closing with it unread does not reset the connection. It
    /// stays open, and what the kernel holds of the answer counted, until the client has taken it all, rather than
    /// leaving the kernel to deliver it once no one holds the connection.
    void Finish() {
        if (!std::exchange(closing, true)) --server.live;
        sending = Sending::Closing;
        tookAt = Clock::now();
        lingerBy = tookAt + LingerTime;
        // It waits only for its client, and may give its slot to a newcomer.
        Rest(true);
        Tcp().expires_never();
        if constexpr (Secure) {
            stream.async_shutdown([self = this->shared_from_this()](ErrorCode) { self->PeerClosed(); });
        } else {
            ErrorCode ignored;
            Tcp().socket().shutdown(tcp::socket::shutdown_send, ignored);
            buffer.clear();
            buffer.shrink_to_fit();
            Linger();
        }
        Look(FirstSentCheck);
    }

    /// The client of a closing connection has closed its end too, though it may still be taking the answer.
    void PeerClosed() {
        if (sending != Sending::Closing) return;
        peerClosed = true;
        if (KernelHolds() > 0) return;
        Abandon(false);
        End();
    }

    /// Waits for what the client still sends; at each wake, reads and drops all that has come, so that a client that
    /// sends on costs a wake for each part that it sends rather than a read for each kilobyte.
    void Linger() {
        stream.async_read_some(net::buffer(&lingerByte, 1),
                               [self = this->shared_from_this()](ErrorCode error, size_t size) {
                                   self->lingered += size;
                                   if (error == net::error::eof) return self->PeerClosed();
                                   if (!error && self->Discard()) return self->Linger();
                                   self->Abandon(true);
                                   self->End();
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
    std::optional<http::response_serializer<http::string_body>> serializer;
    Request request;
    std::string method, loggedTarget;
    /// What the request's body and answer hold of the listener's memory.
    BudgetShare share;
    /// The route's body limit, and what the body still owes within its window.
    uint64_t bodyLimit = 0, owed = 0;
    bool headOnly = false, waiting = false, closing = false, peerClosed = false;
    /// Where a closing connection waits for what the client still sends, and how much it has read so.
    char lingerByte = 0;
    uint64_t lingered = 0;
    /// Where it stands among the idle connections; 0 while it is not one.
    uint64_t idleMark = 0;
    /// Where the last answer stands: being written; written on a kept connection, with more than a little of it in the
    /// kernel, or with a little while the next request is read; or written on a closing one.
    enum class Sending { Nothing, Writing, Draining, Tail, Closing } sending = Sending::Nothing;
    /// Looks again at what the kernel holds of the last answer, until the client has taken it.
    net::steady_timer sentCheck;
    /// What the kernel held of the answer when last looked at.
    uint64_t lastHeld = 0;
    /// When the client last took some of the answer, and when a closing connection that holds none of it closes.
    Clock::time_point started = Clock::now(), idleSince = started, tookAt = started, lingerBy = started;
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

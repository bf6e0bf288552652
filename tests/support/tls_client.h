#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

/// Writes a certificate for 127.0.0.1 that signs itself, on a P-256 key, and its key, as PEM files in `folder`; returns
/// their paths.
std::pair<std::filesystem::path, std::filesystem::path> WriteSelfSignedCertificate(const std::filesystem::path& folder);

/// A TLS connection over loopback from an address of the test's choice, offering the key exchanges `groups` (its
/// share on the first) or OpenSSL's own; the certificate is not checked.
class TlsClient {
public:
    explicit TlsClient(int port, const char* groups = nullptr, const std::string& from = "127.0.0.1");
    TlsClient(const TlsClient&) = delete;
    ~TlsClient();

    /// Whether the handshake succeeded.
    bool Connected() const { return connected; }
    SSL* Native() const { return tls; }
    bool Send(std::string_view bytes);
    /// What arrives until the server closes, or until `limit` has passed without a byte; and whether the server said
    /// close_notify.
    std::pair<std::string, bool> ReadToEnd(std::chrono::milliseconds limit);

private:
    int socket;
    SSL_CTX* context;
    SSL* tls;
    bool connected = false;
};

/*
 * Makes a throwaway certificate for a test server and plays the client that talks TLS to it. The
 * client's constructor does the whole connection, from binding the source address to the
 * handshake, and keeps the outcome in one flag. Sending and reading consult that flag first, so
 * after a failed connection they give false or nothing instead of touching the TLS session.
 */
#include "support/tls_client.h"

#include <arpa/inet.h>
#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>

std::pair<std::filesystem::path, std::filesystem::path> WriteSelfSignedCertificate(
    const std::filesystem::path& folder) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    // Valid from now for 3600 seconds, one hour.
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which makes it self-signed. Signing comes last because
    // the signature covers the fields set above.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    X509_sign(certificate, key, EVP_sha256());
    const std::filesystem::path certificateFile = folder / "certificate.pem", keyFile = folder / "key.pem";
    FILE* file = std::fopen(certificateFile.c_str(), "w");
    PEM_write_X509(file, certificate);
    std::fclose(file);
    file = std::fopen(keyFile.c_str(), "w");
    PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return {certificateFile, keyFile};
}

TlsClient::TlsClient(int port, const char* groups, const std::string& from)
    : socket(::socket(AF_INET, SOCK_STREAM, 0)), context(SSL_CTX_new(TLS_client_method())), tls(nullptr) {
    sockaddr_in source{}, target{};
    source.sin_family = target.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    target.sin_port = htons(static_cast<uint16_t>(port));
    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Must precede SSL_new, which takes its settings from the context as they are then.
    if (groups) SSL_CTX_set1_groups_list(context, groups);
    tls = SSL_new(context);
    SSL_set_fd(tls, socket);
    // Each step runs only if the one before succeeded, so the handshake needs a connected socket.
    connected = bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
                connect(socket, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0 && SSL_connect(tls) == 1;
}

TlsClient::~TlsClient() {
    SSL_free(tls);
    SSL_CTX_free(context);
    // SSL_set_fd leaves the descriptor with the caller, so SSL_free does not close it.
    close(socket);
}

bool TlsClient::Send(std::string_view bytes) {
    return connected && SSL_write(tls, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
}

std::pair<std::string, bool> TlsClient::ReadToEnd(std::chrono::milliseconds limit) {
    // 1500 ms becomes 1 s and 500000 µs. The timeout holds for each wait on the socket, not for
    // the whole read, and zero would mean waiting without end.
    const timeval wait{static_cast<time_t>(limit.count() / 1000),
                       static_cast<suseconds_t>(limit.count() % 1000 * 1000)};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string received;
    char bytes[16384];
    int got = 0;
    while (connected && (got = SSL_read(tls, bytes, sizeof bytes)) > 0)
        received.append(bytes, static_cast<size_t>(got));
    // Zero return means the server sent close_notify; a timeout or a bare close of the connection
    // gives another error, hence false.
    return {received, connected && SSL_get_error(tls, got) == SSL_ERROR_ZERO_RETURN};
}

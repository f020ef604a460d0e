#pragma once

#include <string>

#include "tests/support/background_process.h"

namespace nubo::test {

// A real proftpd in the foreground (as the current user) on a free loopback port, with a
// configuration of its own in a fresh folder: one user of its own (kUser, kPassword)
// whose login folder is a fresh root whose "incoming" folder takes uploads, chrooted
// there when run as root. With a certificate it requires FTP over TLS (AUTH TLS, mod_tls)
// for logins and data, and data connections that resume the control connection's TLS
// session, as mod_tls does by default. proftpd's package conflicts with vsftpd: the
// program is Debian's or the copy scripts/install-deps unpacks beside vsftpd.
class ProftpdServer {
  public:
    static constexpr const char* kUser = "nubo";
    static constexpr const char* kPassword = "nubo-secret";
    struct Options {
        std::string pem;                    // certificate and key in one file; "" for no TLS
        std::string protocols = "TLSv1.3";  // mod_tls's TLSProtocol
    };
    // The program and the folder of its modules; "" when there is none.
    static std::string binary();

    explicit ProftpdServer(const Options& options);
    ~ProftpdServer();
    ProftpdServer(const ProftpdServer&) = delete;
    ProftpdServer& operator=(const ProftpdServer&) = delete;

    bool running() const { return port_ != 0; }
    const std::string& startError() const { return error_; }
    unsigned port() const { return port_; }
    // The login folder (the server's "/" when chrooted); its "incoming" is writable.
    const std::string& root() const { return root_; }
    // "SCHEME://nubo:nubo-secret@127.0.0.1:PORT" (the session starts in the login folder).
    std::string url(const std::string& scheme) const;
    // mod_tls's log: whether each data connection reused the session, and why not.
    std::string tlsLog() const;

  private:
    std::string base_;
    std::string root_;
    std::string error_;
    unsigned port_ = 0;
    BackgroundProcess process_;
};

}  // namespace nubo::test

#pragma once

#include <string>
#include <vector>

namespace nubo {

// OpenSSH's known_hosts files as far as this client writes to them and points into them;
// the verdict on a server's key is libssh's (ssh_session_is_known_server).
class SshKnownHosts {
  public:
    // The name a known_hosts line gives a server: "host" on port 22, "[host]:port"
    // otherwise, in lower case.
    static std::string entryName(const std::string& host, unsigned port);
    // The name hashed as ssh-keygen -H does: "|1|base64(salt)|base64(HMAC-SHA1)"; a fresh
    // random salt when salt is empty.
    static std::string hashedName(const std::string& name, const std::string& salt = {});

    // Appends a line, making the folder (mode 0700) and the file (mode 0600) when they
    // are missing and ending an unended last line first; other lines stay as they are.
    // False with *error saying why.
    static bool append(const std::string& path, const std::string& line, std::string* error);

    struct Place {
        std::string file;
        int line = 0;  // from 1
        std::string keyType;
    };
    // The lines of the files that name the server (plainly, hashed or by a pattern), in
    // order; libssh judges each line, so these are the lines its verdict rests on.
    static std::vector<Place> linesNaming(const std::vector<std::string>& files,
                                          const std::string& name);
    // "file:line" of each place, joined by ", ".
    static std::string describe(const std::vector<Place>& places);
};

}  // namespace nubo

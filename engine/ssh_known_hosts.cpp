#include "engine/ssh_known_hosts.h"

#include <fcntl.h>
#include <libssh/libssh.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace nubo {

namespace {

constexpr size_t kSaltBytes = 20;  // what ssh-keygen -H uses, the size of a SHA-1

std::string base64(const unsigned char* bytes, size_t size) {
    std::string out(4 * ((size + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes,
                                       static_cast<int>(size));
    out.resize(static_cast<size_t>(length));
    return out;
}

// Makes each missing folder of path, mode 0700.
bool makeFolders(const std::string& path, std::string* error) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            *error = "cannot make " + folder + ": " + std::strerror(errno);
            return false;
        }
        if (slash == std::string::npos)
            return true;
    }
}

bool writeAll(int fd, const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

}  // namespace

std::string SshKnownHosts::entryName(const std::string& host, unsigned port) {
    std::string name;
    for (const char c : host)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return port == 0 || port == 22 ? name : "[" + name + "]:" + std::to_string(port);
}

std::string SshKnownHosts::hashedName(const std::string& name, const std::string& salt) {
    std::string key = salt;
    if (key.empty()) {
        key.resize(kSaltBytes);
        RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(key.size()));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(name.data()), name.size(), digest, &length);
    return "|1|" + base64(reinterpret_cast<const unsigned char*>(key.data()), key.size()) + "|" +
           base64(digest, length);
}

bool SshKnownHosts::append(const std::string& path, const std::string& line, std::string* error) {
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash), error))
        return false;
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string text = line + "\n";
    struct stat st {};
    char last = '\n';
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 &&
        last != '\n')
        text = "\n" + text;
    const bool wrote = writeAll(fd, text);
    if (!wrote)
        *error = "cannot write " + path + ": " + std::strerror(errno);
    return ::close(fd) == 0 && wrote;
}

std::vector<SshKnownHosts::Place> SshKnownHosts::linesNaming(const std::vector<std::string>& files,
                                                             const std::string& name) {
    std::vector<Place> places;
    for (const std::string& file : files) {
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line[start] == '#')
                continue;
            ssh_knownhosts_entry* entry = nullptr;
            if (ssh_known_hosts_parse_line(name.c_str(), line.c_str() + start, &entry) != SSH_OK)
                continue;
            const char* type = ssh_key_type_to_char(ssh_key_type(entry->publickey));
            places.push_back({file, number, type != nullptr ? type : "?"});
            ssh_knownhosts_entry_free(entry);
        }
    }
    return places;
}

std::string SshKnownHosts::describe(const std::vector<Place>& places) {
    std::string text;
    for (const Place& place : places)
        text += (text.empty() ? "" : ", ") + place.file + ":" + std::to_string(place.line);
    return text;
}

}  // namespace nubo

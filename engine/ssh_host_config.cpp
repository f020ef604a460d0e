#include "engine/ssh_host_config.h"

#include "engine/remote_search.h"

#include <glob.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace nubo {

namespace {

// Deeper than this, an Include is a loop.
constexpr int kMaxIncludeDepth = 16;

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A configuration line as ssh splits it: the keyword (lower case), then the words of
// its value ("Keyword value", "Keyword=value", "Keyword = value"), double or single
// quotes keeping blanks inside a word. Empty keyword for blank and comment lines.
std::string splitLine(std::string_view line, std::vector<std::string>* words) {
    words->clear();
    size_t at = 0;
    while (at < line.size() && isBlank(line[at]))
        ++at;
    if (at == line.size() || line[at] == '#')
        return {};
    const size_t keywordEnd = line.find_first_of(" \t\r\n=", at);
    const std::string keyword = lowered(line.substr(at, keywordEnd - at));
    at = keywordEnd == std::string_view::npos ? line.size() : keywordEnd;
    while (at < line.size() && isBlank(line[at]))
        ++at;
    if (at < line.size() && line[at] == '=')
        ++at;
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        if (at == line.size() || line[at] == '#')
            break;
        std::string word;
        while (at < line.size() && !isBlank(line[at])) {
            const char c = line[at++];
            if (c == '"' || c == '\'') {
                const size_t close = line.find(c, at);
                const size_t end = close == std::string_view::npos ? line.size() : close;
                word += line.substr(at, end - at);
                at = end == line.size() ? end : end + 1;
            } else {
                word += c;
            }
        }
        words->push_back(word);
    }
    return keyword;
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? home : "";
}

// The files an Include word names: "~/" expanded, a relative path taken in base,
// globbed, in order.
std::vector<std::string> includedFiles(const std::string& word, const std::string& base) {
    std::string pattern = word;
    if (pattern.rfind("~/", 0) == 0)
        pattern = homeFolder() + pattern.substr(1);
    else if (pattern.empty() || pattern[0] != '/')
        pattern = base + "/" + pattern;
    std::vector<std::string> files;
    glob_t found{};
    if (::glob(pattern.c_str(), 0, nullptr, &found) == 0) {
        for (size_t i = 0; i < found.gl_pathc; ++i)
            files.emplace_back(found.gl_pathv[i]);
    }
    ::globfree(&found);
    return files;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

SshHostConfig SshHostConfig::read(const std::vector<std::string>& files, const std::string& host) {
    SshHostConfig config;
    for (const std::string& file : files) {
        // Lines before the first Host line apply to every host.
        bool active = true;
        // Includes are found in the folder of the file the reading began with (~/.ssh
        // for the user's, /etc/ssh for the system's), as ssh finds them.
        config.readFile(file, lowered(host), folderOf(file), &active, 0);
    }
    return config;
}

void SshHostConfig::readFile(const std::string& path, const std::string& host,
                             const std::string& base, bool* active, int depth) {
    std::ifstream in(path);
    if (!in)
        return;
    std::string line;
    std::vector<std::string> words;
    while (std::getline(in, line)) {
        const std::string keyword = splitLine(line, &words);
        if (keyword.empty())
            continue;
        if (keyword == "host") {
            *active = matchesHostLine(host, words);
        } else if (keyword == "match") {
            *active = words.size() == 1 && lowered(words[0]) == "all";
        } else if (keyword == "include") {
            if (!*active || depth >= kMaxIncludeDepth)
                continue;
            for (const std::string& word : words) {
                for (const std::string& file : includedFiles(word, base)) {
                    // An included file's Host lines end with it.
                    bool includedActive = true;
                    readFile(file, host, base, &includedActive, depth + 1);
                }
            }
        } else if (*active) {
            take(keyword, words);
        }
    }
}

void SshHostConfig::take(const std::string& keyword, const std::vector<std::string>& values) {
    if (values.empty())
        return;
    if (keyword == "identityfile") {
        identityFiles_.push_back(values[0]);
    } else if (keyword == "proxyjump" || keyword == "proxycommand") {
        if (proxySeen_)
            return;
        proxySeen_ = true;
        if (lowered(values[0]) == "none")
            return;
        if (keyword == "proxyjump") {
            proxyJump_ = values[0];
        } else {
            // The command is the rest of the line, words joined again.
            for (const std::string& word : values)
                proxyCommand_ += (proxyCommand_.empty() ? "" : " ") + word;
        }
    } else if (keyword == "hashknownhosts" && hashKnownHosts_ < 0) {
        hashKnownHosts_ = lowered(values[0]) == "yes" ? 1 : 0;
    }
}

bool SshHostConfig::matchesHostLine(std::string_view name,
                                    const std::vector<std::string>& patterns) {
    bool matched = false;
    for (const std::string& word : patterns) {
        // "Host a,b" is taken as "Host a b".
        std::istringstream parts(word);
        std::string pattern;
        while (std::getline(parts, pattern, ',')) {
            const bool negated = !pattern.empty() && pattern[0] == '!';
            // Host patterns are ssh's "*" and "?", names compared in any case.
            if (!RemoteSearch::matches(negated ? std::string_view(pattern).substr(1) : pattern,
                                       name))
                continue;
            if (negated)
                return false;
            matched = true;
        }
    }
    return matched;
}

std::string SshHostConfig::expand(std::string_view value, const Tokens& tokens) {
    std::string out;
    size_t at = 0;
    if (value.rfind("~/", 0) == 0 || value == "~") {
        out = tokens.home;
        at = 1;
    }
    for (; at < value.size(); ++at) {
        if (value[at] != '%' || at + 1 == value.size()) {
            out += value[at];
            continue;
        }
        const char token = value[++at];
        switch (token) {
            case '%':
                out += '%';
                break;
            case 'd':
                out += tokens.home;
                break;
            case 'u':
                out += tokens.localUser;
                break;
            case 'h':
                out += tokens.host;
                break;
            case 'n':
                out += tokens.alias;
                break;
            case 'r':
                out += tokens.remoteUser;
                break;
            case 'p':
                out += std::to_string(tokens.port);
                break;
            default:
                out += '%';
                out += token;
        }
    }
    return out;
}

}  // namespace nubo

#include "shellext/shortcut_object.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace nubo {

std::atomic<int> ShortcutObject::live_{0};

namespace {

constexpr char kTypeLetters[] = "aix";

std::string cut(const std::string& text, size_t limit) {
    return text.size() > limit ? text.substr(0, limit) : text;
}

// A URL naming a password ("scheme://user:password@host") makes the file private.
bool namesPassword(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    size_t end = url.find('/', start);
    const std::string authority = url.substr(start, end == std::string::npos ? end : end - start);
    size_t at = authority.rfind('@');
    return at != std::string::npos && authority.substr(0, at).find(':') != std::string::npos;
}

}  // namespace

ShortcutObject::ShortcutObject() {
    ++live_;
}

ShortcutObject::~ShortcutObject() {
    --live_;
}

int ShortcutObject::liveObjects() {
    return live_;
}

void ShortcutObject::Release() {
    delete this;
}

void ShortcutObject::ensureLoaded() {
    if (loaded_) {
        return;
    }
    url_.clear();
    dir_.clear();
    type_ = 0;
    update_ = 0;
    if (path_.empty()) {
        // Nothing to read: a new object holds what it is given.
        loaded_ = true;
        return;
    }
    // Never waiting: a FIFO (or a device) at the path is no shortcut, and a blocking open
    // would wait for a writer that never comes. What is judged is what was opened.
    int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat st {};
    std::string text(kMaxRead, '\0');
    size_t length = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        while (length < kMaxRead) {
            ssize_t got = ::read(fd, text.data() + length, kMaxRead - length);
            if (got <= 0) {
                break;
            }
            length += static_cast<size_t>(got);
        }
    }
    ::close(fd);
    text.resize(length);
    const size_t headerLength = std::strlen(kHeader);
    if (S_ISREG(st.st_mode) && st.st_size == 0) {
        loaded_ = true;
    } else if (length >= headerLength && text.compare(0, headerLength, kHeader) == 0) {
        parse(text.substr(headerLength));
        loaded_ = true;
    }
    if (loaded_) {
        dirty_ = false;
    }
}

void ShortcutObject::parse(const std::string& text) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        start = end == std::string::npos ? text.size() + 1 : end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.rfind("URL=", 0) == 0) {
            url_ = cut(line.substr(4), kMaxUrl);
        } else if (line.rfind("XDir=", 0) == 0) {
            dir_ = cut(line.substr(5), kMaxDir);
        } else if (line.rfind("XMode=", 0) == 0) {
            const char* letter = line.size() == 7 ? std::strchr(kTypeLetters, line[6]) : nullptr;
            type_ = letter != nullptr && *letter != '\0'
                        ? static_cast<int32_t>(letter - kTypeLetters) + 1
                        : 0;
        } else if (line.rfind("Update=", 0) == 0) {
            update_ = line.substr(7) == "1" ? 1 : 0;
        }
    }
}

std::string ShortcutObject::fileText() const {
    std::string text = kHeader;
    if (!url_.empty()) {
        text += "\nURL=" + url_;
    }
    if (!dir_.empty()) {
        text += "\nXDir=" + dir_;
    }
    if (type_ != 0) {
        text += std::string("\nXMode=") + kTypeLetters[type_ - 1];
    }
    if (update_ != 0) {
        text += "\nUpdate=1";
    }
    return text;
}

HRESULT ShortcutObject::SetURL(const std::string& url) {
    ensureLoaded();
    if (url.size() > kMaxUrl) {
        return E_OUTOFMEMORY;
    }
    url_ = url;
    dirty_ = true;
    return S_OK;
}

HRESULT ShortcutObject::GetURL(std::string* url) {
    ensureLoaded();
    *url = url_;
    return S_OK;
}

HRESULT ShortcutObject::SetTransferDir(const std::string& dir) {
    ensureLoaded();
    if (dir.size() > kMaxDir) {
        return E_OUTOFMEMORY;
    }
    dir_ = dir;
    dirty_ = true;
    return S_OK;
}

HRESULT ShortcutObject::GetTransferDir(std::string* dir) {
    ensureLoaded();
    *dir = dir_;
    return S_OK;
}

HRESULT ShortcutObject::SetTransferType(int32_t type) {
    ensureLoaded();
    if (type < 0 || type > 3) {
        return E_INVALIDARG;
    }
    type_ = type;
    dirty_ = true;
    return S_OK;
}

HRESULT ShortcutObject::GetTransferType(int32_t* type) {
    ensureLoaded();
    *type = type_;
    return S_OK;
}

HRESULT ShortcutObject::SetUpdateMode(int32_t mode) {
    ensureLoaded();
    if (mode != 0 && mode != 1) {
        return E_INVALIDARG;
    }
    update_ = mode;
    dirty_ = true;
    return S_OK;
}

HRESULT ShortcutObject::GetUpdateMode(int32_t* mode) {
    ensureLoaded();
    *mode = update_;
    return S_OK;
}

HRESULT ShortcutObject::Load(const std::string& path, uint32_t) {
    path_ = cut(path, kMaxPath);
    loaded_ = false;
    dirty_ = false;
    return S_OK;
}

HRESULT ShortcutObject::Save(const std::string& path, bool) {
    // The values of the file bound so far, not what an earlier file left behind.
    ensureLoaded();
    path_ = cut(path, kMaxPath);
    const std::string text = fileText();
    const mode_t mode = namesPassword(url_) ? 0600 : 0666;
    // Written only into a regular file: a FIFO at the path is refused rather than waited
    // on (without a reader the open fails at once, with one fstat tells).
    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
        return STG_E_CANTSAVE;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return STG_E_CANTSAVE;
    }
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    written = ::close(fd) == 0 && written;
    if (!written) {
        return STG_E_CANTSAVE;
    }
    dirty_ = false;
    return S_OK;
}

HRESULT ShortcutObject::SaveCompleted(const std::string&) {
    return E_NOTIMPL;
}

HRESULT ShortcutObject::IsDirty() {
    return E_NOTIMPL;
}

HRESULT ShortcutObject::GetCurFile(std::string*) {
    return E_NOTIMPL;
}

}  // namespace nubo

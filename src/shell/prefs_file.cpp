/*
 * Holds the settings in memory as a list of key and bool pairs and mirrors them to a text file.
 * Construction loads the file through readFile and parse, which accepts all of it or nothing.
 * setBool changes memory alone and marks it changed; the disk is touched when flush is called, so
 * a caller that skips flush loses its changes. The escaping and parsing helpers must stay exact
 * inverses, or a file written here would be refused at the next start.
 */
#include "shell/prefs_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <fmt/format.h>

namespace shell {
namespace {

// The file: this first line, then one "key=true" or "key=false" line per value, each ending in a
// newline. Bytes of a key outside printable ASCII, and '%' and '=', are written as %XX, so any key
// survives the trip. Anything else, a cut-off last line included, is a corrupt file.
constexpr std::string_view kHeader = "glimmerhaven prefs 1\n";
// Far more than the game's few keys; a bigger file is not ours.
constexpr std::size_t kMaxFileSize = std::size_t{64} * 1024;

// Space is left out as well, so it is written as %20.
bool plainKeyByte(unsigned char c) { return c > 0x20 && c < 0x7F && c != '%' && c != '='; }

// "a b=c" becomes "a%20b%3Dc". The cast to unsigned char keeps bytes from 0x80 up at two hex
// digits where char is signed.
std::string escapeKey(std::string_view key) {
    std::string out;
    for (const char c : key) {
        if (plainKeyByte(static_cast<unsigned char>(c)))
            out.push_back(c);
        else
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strict on purpose of the format: a raw byte that escapeKey would have escaped is refused, and so
// are lower-case hex digits. "%3D" gives 3 * 16 + 13 = 61, which is '='.
std::optional<std::string> unescapeKey(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: "%41" has size 3 and passes at i = 0, "%4"
            // does not.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else if (plainKeyByte(static_cast<unsigned char>(c))) {
            out.push_back(c);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

using Values = std::vector<std::pair<std::string, bool>>;

// A file with the header alone is valid and holds no values; one of zero length is corrupt.
std::optional<Values> parse(std::string_view text) {
    if (text.substr(0, kHeader.size()) != kHeader) return std::nullopt;
    text.remove_prefix(kHeader.size());
    Values values;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view value = line.substr(equals + 1);
        if (value != "true" && value != "false") return std::nullopt;
        auto key = unescapeKey(line.substr(0, equals));
        if (!key) return std::nullopt;
        // Compares decoded keys, so "A" and "%41" count as the same key.
        for (const auto& [known, ignored] : values)
            if (known == *key) return std::nullopt;  // never written twice
        values.emplace_back(std::move(*key), value == "true");
    }
    return values;
}

struct FileText {
    bool missing = false;
    std::string text;
    std::string failure;  // why a file that is there could not be read
};

FileText readFile(const std::filesystem::path& file) {
    FileText result;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)  // not there; a write will say why if it fails too
            result.missing = true;
        else
            result.failure = std::strerror(errno);
        return result;
    }
    struct stat info {};
    // A folder can be opened for reading too, so the type is checked before any read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.failure = "not a regular file";
        ::close(fd);
        return result;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.failure = std::strerror(errno);
            break;
        }
        if (got == 0) break;
        result.text.append(buffer, static_cast<std::size_t>(got));
        // The size check comes after the append, so the text can pass the limit by up to one
        // buffer; load relies on that excess to tell a file that is too big from one of exactly 64
        // KiB.
        if (result.text.size() > kMaxFileSize) break;  // refused below as too big
    }
    ::close(fd);
    return result;
}

// A write may take only part of the text, so the rest is offered again. On false, errno holds the
// reason, which is why a write of zero bytes sets one.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0 && errno == EINTR) continue;
        if (put == 0) errno = EIO;
        if (put <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

}  // namespace

PrefsFile::PrefsFile(std::filesystem::path file) : file_(std::move(file)) { load(); }

// Each early return leaves values_ empty and changed_ false. A corrupt file therefore stays on
// disk until a value is set and flushed, and is then replaced by the values of this run alone.
void PrefsFile::load() {
    if (file_.empty()) {
        stage::log().error("preferences: no data folder is known; settings last only until the game ends");
        return;
    }
    const FileText file = readFile(file_);
    if (file.missing) return;  // first launch
    if (!file.failure.empty()) {
        stage::log().error(
            fmt::format("preferences: cannot read {}: {}; using defaults", file_.string(), file.failure));
        return;
    }
    auto values = file.text.size() <= kMaxFileSize ? parse(file.text) : std::nullopt;
    if (!values) {
        stage::log().error(fmt::format("preferences: {} is corrupt; using defaults", file_.string()));
        return;
    }
    values_ = std::move(*values);
}

void PrefsFile::setBool(std::string_view key, bool value) {
    for (auto& [known, stored] : values_)
        if (known == key) {
            // Once true it stays true: setting the same value again must not hide an earlier
            // change that is still unwritten.
            changed_ = changed_ || stored != value;
            stored = value;
            return;
        }
    values_.emplace_back(std::string(key), value);
    changed_ = true;
}

bool PrefsFile::getBool(std::string_view key, bool fallback) const {
    for (const auto& [known, stored] : values_)
        if (known == key) return stored;
    return fallback;
}

void PrefsFile::flush() {
    if (!changed_ || file_.empty()) return;
    const int failure = write();
    if (failure == 0) {
        // Cleared only on success, so a failed write is tried again at the next flush. Resetting
        // the log flag lets a later, new failure be reported.
        changed_ = false;
        writeFailureLogged_ = false;
    } else if (!writeFailureLogged_) {
        // Said once: the next flush tries again, quietly, and the values stay in memory meanwhile.
        stage::log().error(
            fmt::format("preferences: cannot write {}: {}", file_.string(), std::strerror(failure)));
        writeFailureLogged_ = true;
    }
}

int PrefsFile::write() const {
    std::string text(kHeader);
    // fmt prints a bool as "true" or "false", the two words parse accepts.
    for (const auto& [key, value] : values_) text += fmt::format("{}={}\n", escapeKey(key), value);

    // An error here can be ignored: without the folder mkostemp fails next and gives the errno to
    // report.
    std::error_code ignored;
    const std::filesystem::path folder = file_.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);

    // A temporary file beside the real one, so the rename stays on one file system.
    std::string temporary = file_.string() + ".XXXXXX";
    // Fills in the XXXXXX in place, so temporary then names the real file for rename and unlink.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file. The first errno is kept, so the later close and unlink cannot replace it.
    int failure = writeAll(fd, text) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(temporary.c_str(), file_.c_str()) != 0) failure = errno;
    if (failure != 0) {
        ::unlink(temporary.c_str());
        return failure;
    }
    // The rename itself is durable only once the folder is on disk.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a failure from here on does not count as a failed
    // write.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return 0;
}

// An empty result makes the store memory-only, since load and flush both test for an empty path.
std::filesystem::path prefsPathFor(const char* xdgDataHome, const char* home) {
    std::filesystem::path base;
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute())
        base = xdgDataHome;
    else if (home != nullptr && *home != '\0')
        base = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    return base / "glimmerhaven" / "prefs";
}

std::filesystem::path defaultPrefsPath() {
    return prefsPathFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace shell

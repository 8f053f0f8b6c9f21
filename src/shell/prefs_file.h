#pragma once
// The game's settings, kept in a small text file in the user's data folder. Reading happens once,
// when the store is made; flush writes the file again only when a value changed since the last write,
// through a temporary file that replaces the old one whole, so a crash leaves the old or the new
// file and never half of one. A file that cannot be read, makes no sense or cannot be written costs
// the saved values (the defaults serve) and one error line; the game goes on.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "stage/services.h"

namespace shell {

class PrefsFile final : public stage::PrefsStore {
public:
    explicit PrefsFile(std::filesystem::path file);

    void setBool(std::string_view key, bool value) override;
    bool getBool(std::string_view key, bool fallback) const override;
    void flush() override;

private:
    void load();
    int write() const;  // 0, or the errno of the step that failed

    std::filesystem::path file_;
    std::vector<std::pair<std::string, bool>> values_;
    bool changed_ = false;
    bool writeFailureLogged_ = false;
};

// Where the settings live: $XDG_DATA_HOME/glimmerhaven/prefs, or ~/.local/share/glimmerhaven/prefs
// when XDG_DATA_HOME is unset or not an absolute path. Empty when neither folder is known.
std::filesystem::path prefsPathFor(const char* xdgDataHome, const char* home);
std::filesystem::path defaultPrefsPath();

}  // namespace shell

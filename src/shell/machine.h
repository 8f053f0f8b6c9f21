#pragma once
// The services of a desktop machine, installed for the game: the asset folder, text, sound, the
// preferences file, the log and the host stand-in. The program and the rehearsal driver share it.
#include <filesystem>
#include <memory>

#include "shell/file_assets.h"
#include "shell/ttf_text.h"

namespace shell {

struct MachineOptions {
    std::filesystem::path assets;
    bool verbose = false;
    bool sound = true;                     // false: silent, as in tests
    bool musicAtOnce = false;              // true: music is decoded when asked for, as a virtual clock needs
    bool interactive = true;               // false: message boxes only go to the log
    bool keepPreferences = true;           // false: in memory only
    std::uint64_t seed = 0;                // 0: from the clock
    std::filesystem::path writableFolder;  // where the game may write; empty: nowhere
};

class Machine {
public:
    explicit Machine(const MachineOptions& options);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    const FileAssets& assets() const { return *assets_; }
    TtfText& text() { return *text_; }

private:
    const FileAssets* assets_ = nullptr;  // owned by the installed services
    TtfText* text_ = nullptr;
};

}  // namespace shell

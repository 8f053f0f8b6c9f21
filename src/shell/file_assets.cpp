/*
 * Maps asset names to files below a root folder and loads their bytes. Lookups by name first pass
 * pathOf, whose empty path means refusal. findAssetFolder climbs from the executable's folder
 * until it finds the assets.
 */
#include "shell/file_assets.h"

#include <algorithm>
#include <fstream>
#include <limits>

namespace shell {

std::filesystem::path FileAssets::pathOf(std::string_view name) const {
    const std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute()) return {};
    // Compared part by part: "a..b.png" passes, while "a/../b.png" is refused though it would stay
    // inside.
    for (const auto& part : relative)
        if (part == "..") return {};
    return root_ / relative;
}

std::optional<std::vector<std::uint8_t>> FileAssets::read(std::string_view name) const {
    return readStart(name, std::numeric_limits<std::size_t>::max());
}

std::optional<std::vector<std::uint8_t>> FileAssets::readStart(std::string_view name,
                                                               std::size_t bytes) const {
    const auto path = pathOf(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Large reads: a byte at a time would cost a millisecond a picture.
    constexpr std::size_t kChunk = 64 * 1024;
    std::vector<std::uint8_t> out;
    // The buffer is cut to what arrived: a file of 70000 bytes read whole comes as 65536 and 4464,
    // and the short read ends the loop.
    while (in && out.size() < bytes) {
        const std::size_t had = out.size(), want = std::min(kChunk, bytes - had);
        out.resize(had + want);
        in.read(reinterpret_cast<char*>(out.data() + had), static_cast<std::streamsize>(want));
        out.resize(had + static_cast<std::size_t>(in.gcount()));
    }
    return out;
}

bool FileAssets::exists(std::string_view name) const {
    const auto path = pathOf(name);
    // With an error code, a failed lookup yields false instead of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::optional<std::filesystem::path> findAssetFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    for (auto dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        for (const char* candidate : {"assets", "build/assets"}) {
            const auto folder = dir / candidate;
            if (std::filesystem::is_regular_file(folder / "MainScreen_Bg.png", ec)) return folder;
        }
        // The root is its own parent, so without this the loop would never end.
        if (dir == dir.root_path()) break;
    }
    return std::nullopt;
}

}  // namespace shell

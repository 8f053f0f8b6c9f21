#pragma once
#include <filesystem>

#include "stage/services.h"

namespace shell {

// The built asset folder. Names are plain relative paths; nothing outside the folder is read.
class FileAssets final : public stage::AssetSource {
public:
    explicit FileAssets(std::filesystem::path root) : root_(std::move(root)) {}
    std::optional<std::vector<std::uint8_t>> read(std::string_view name) const override;
    std::optional<std::vector<std::uint8_t>> readStart(std::string_view name,
                                                       std::size_t bytes) const override;
    bool exists(std::string_view name) const override;
    // The file for a name, or empty if the name would leave the folder or names nothing.
    std::filesystem::path pathOf(std::string_view name) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// The asset folder beside the program, or none.
std::optional<std::filesystem::path> findAssetFolder();

}  // namespace shell

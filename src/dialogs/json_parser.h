#pragma once
// JSON text or files to values. Never fails loudly: a missing file or a syntax error gives the null
// value and one debug line.
#include <string_view>

#include <nlohmann/json.hpp>

namespace common {

struct JsonParser {
    static nlohmann::json parseFromString(std::string_view text);
    // A file of the asset folder, by name.
    static nlohmann::json parseFromFile(std::string_view path);
};

}  // namespace common

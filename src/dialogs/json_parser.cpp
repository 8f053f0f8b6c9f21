/*
 * Reads JSON from text or from an asset, turning parser exceptions into an error string that both
 * entry points log. Callers get a null value on failure, which looks the same as a valid text
 * holding just null.
 */
#include "dialogs/json_parser.h"

#include <fmt/format.h>

#include <string>

#include "stage/services.h"

namespace common {
namespace {

constexpr std::string_view kTag = "main";

// The parsed value, or the parser's error text.
nlohmann::json parse(std::string_view text, std::string& error) {
    // Only syntax errors are caught here; other exceptions pass through.
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace

nlohmann::json JsonParser::parseFromString(std::string_view text) {
    std::string error;
    nlohmann::json value = parse(text, error);
    // The error text decides, not the value, because the valid text "null" also parses to a null
    // value.
    if (!error.empty()) {
        stage::log().debug(kTag, fmt::format("[JsonParser] parse failed: error={}", error));
        return nullptr;
    }
    return value;
}

nlohmann::json JsonParser::parseFromFile(std::string_view path) {
    const auto bytes = stage::assets().exists(path) ? stage::assets().read(path) : std::nullopt;
    if (!bytes) {
        stage::log().debug(kTag, fmt::format("[JsonParser] file not found: path={}", path));
        return nullptr;
    }
    std::string error;
    nlohmann::json value =
        parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
    if (!error.empty()) {
        stage::log().debug(kTag, fmt::format("[JsonParser] parse failed: error={}, path={}", error, path));
        return nullptr;
    }
    return value;
}

}  // namespace common

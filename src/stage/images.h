#pragma once
// What the stage knows of pictures and text without decoding them.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "stage/draw_list.h"
#include "stage/geometry.h"

namespace stage {

// The size in points of a PNG in the assets, from its header; none (and one report) if it is
// missing or not a PNG.
std::optional<Size> imageSize(std::string_view file);
// Forgets sizes read before, for a new asset folder.
void forgetImageSizes();
// Told of each picture the first time a node asks for it, so its pixels can be decoded early.
void setImageWatcher(std::function<void(std::string_view)> watcher);

class TextEngine {
public:
    virtual ~TextEngine() = default;
    virtual Size measure(const TextStyle& style, std::string_view text) = 0;
};
TextEngine& textEngine();
void install(std::unique_ptr<TextEngine> engine);

// An asset that could not be loaded: one log line naming the file, one event, once per file.
void reportMissing(std::string_view file);

}  // namespace stage

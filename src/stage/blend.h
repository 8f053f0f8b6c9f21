#pragma once

namespace stage {

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha, OneMinusDstAlpha };

// Textures are premultiplied, so the ordinary blend is (one, one minus source alpha).
struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;
};

namespace blend {
inline constexpr BlendFunc normal{};
// Keeps a picture only where a shape was already drawn into a render target.
inline constexpr BlendFunc clipToShape{BlendFactor::DstAlpha, BlendFactor::OneMinusSrcAlpha};
// Cuts a sprite's shape out of a render target.
inline constexpr BlendFunc erase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc additive{BlendFactor::One, BlendFactor::One};
}  // namespace blend

}  // namespace stage

#pragma once
// The words of the five word games, each game's list in its own order. A word is spoken from
// "WORD.mp3" and its letters from "A.mp3" .. "Z.mp3"; the picture generator reads these lists too,
// so every game's n-th picture shows its n-th word.
#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace words {

// Guess the word: thirty words, a scene each.
inline constexpr std::array<std::string_view, 30> kMatchWords = {
    "BUTTERFLY", "DRESS", "CROWN",    "CASTLE",   "DRAGON",   "PRINCESS", "RABBIT",   "FROG",
    "STICK",     "HOUSE", "SANDAL",   "MIRROR",   "GLOVES",   "PERFUME",  "NECKLACE", "PILLOW",
    "CARRIAGE",  "KEY",   "CAKE",     "LOCK",     "CUP",      "UNICORN",  "FEATHER",  "BOW",
    "GIFT",      "RING",  "ICECREAM", "LOLLIPOP", "LIPSTICK", "DOUGHNUT"};

// Word and colour: ten words in a random order, one scene.
inline constexpr std::array<std::string_view, 10> kJumbleWords = {
    "DRESS", "CASTLE", "SANDAL", "CROWN", "STICK", "LETTER", "GLOVES", "PILLOW", "RING", "CARRIAGE"};

// The letter board: twenty-one words, a scene each.
inline constexpr std::array<std::string_view, 21> kBoxWords = {
    "DRESS",    "CROWN",   "STICK", "CASTLE",   "SANDAL", "LETTER",  "FROG",
    "GLOVES",   "PILLOW",  "RING",  "CARRIAGE", "CAP",    "PERFUME", "MIRROR",
    "TREASURE", "DIAMOND", "PURSE", "GIFT",     "STAR",   "PUMPKIN", "CUPCAKE"};

// The word search: five bunches of five, a scene each.
inline constexpr std::array<std::string_view, 25> kSearchWords = {
    "CASTLE",   "DRESS",    "STICK",    "CROWN",  "BUTTERFLY", "GLOVES",   "FROG",    "HOUSE", "MIRROR",
    "PRINCESS", "NECKLACE", "PERFUME",  "PILLOW", "KEY",       "CARRIAGE", "CAKE",    "LOCK",  "CUP",
    "UNICORN",  "BOW",      "ICECREAM", "RING",   "GIFT",      "LOLLIPOP", "LIPSTICK"};

// The word choice: sixteen pictures in a random order, one scene.
inline constexpr std::array<std::string_view, 16> kChoiceWords = {
    "DRESS", "CASTLE",   "SANDAL",   "CROWN",   "STICK", "LETTER",   "GLOVES",     "PILLOW",
    "RING",  "CARRIAGE", "NECKLACE", "PERFUME", "BOW",   "EARRINGS", "MAGICSTICK", "MIRROR"};

// Entry n (from 1) of a list.
template <std::size_t N>
constexpr std::string_view wordAt(const std::array<std::string_view, N>& list, int n) {
    return list[static_cast<std::size_t>(n - 1)];
}

inline std::string wordVoice(std::string_view word) { return fmt::format("{}.mp3", word); }
inline std::string letterVoice(char letter) { return fmt::format("{}.mp3", letter); }

}  // namespace words

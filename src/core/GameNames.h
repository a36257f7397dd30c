#pragma once
// The game's shared vocabulary: the tags scene objects carry, the physics layers, the ids of UI
// elements and the material properties the game animates. Every use goes through these
// constants; the engine learns the ones it needs from TellEngine at start-up.
#include <span>

#include "platform/Material.h"

namespace Orvane::Maplewick::GameNames {

namespace Tags {
inline constexpr const char* Player = "Player";      // the root's tip
inline constexpr const char* Liquid = "Liquid";      // a pool's trigger
inline constexpr const char* Obstacle = "Obstacle";  // a rock and its reach
inline constexpr const char* Worm = "Worm";
inline constexpr const char* Coin = "Coin";
inline constexpr const char* Seed = "Seed";
inline constexpr const char* StartCoin = "StartCoin";  // the HUD's coin icon, where coins fly to
}  // namespace Tags

namespace Layers {
inline constexpr const char* DigArea = "DigArea";
inline constexpr const char* Rock = "Rock";
inline constexpr const char* Root = "Root";
inline constexpr const char* Ground = "Ground";
inline constexpr const char* UI = "UI";
inline constexpr const char* InputFollower = "InputFollower";
}  // namespace Layers

namespace UiIds {
inline constexpr const char* CoinLine = "coinUI";  // the win screen's "+N" coin line
// Guides: the fail card's cause line.
inline constexpr const char* FailCause = "failCause";
}  // namespace UiIds

namespace MaterialProperties {
/// A liquid's level, 0 (empty) to 1 (full): pools and the pot's water.
inline constexpr const char* Height = "_Height";
/// The colours the renderer reads (its own names): trees keep theirs in BaseColor, bushes in Color.
inline constexpr const char* BaseColor = Engine::Material::kBaseColor;
inline constexpr const char* Color = Engine::Material::kColor;
}  // namespace MaterialProperties

/// A key of the preference store and the values it may hold (both ends included).
struct StoredKey {
    const char* name;
    int min;
    int max;
};
/// Every key the game stores. The store keeps each within its range; the README lists them.
std::span<const StoredKey> StoredKeys();

/// Gives the engine the game's layer names, liquid-level property, sky colours and stored keys' ranges. Called once
/// at start-up (the app, the tests and the benchmarks), before any scene is built.
void TellEngine();

}  // namespace Orvane::Maplewick::GameNames

#pragma once
// Where the HUD and the screens put their elements and how they look: one row per element.
// A new screen adds rows here and places them with Place/PlaceButton; no pixel figures live in
// the steps. Canvas pixels, y up; each element is anchored and pivoted at the same point of its
// parent, and `position` is its offset from there.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Text.h"

namespace Engine {
class Button;
class GameObject;
class Scene;
}  // namespace Engine

namespace Orvane::Maplewick::Levels::HudLayout {

struct Xy {
    float x = 0, y = 0;
};
struct Paint {
    uint32_t rgb = 0xFFFFFF;
    float alpha = 1;
};
/// A rounded rectangle behind the element; a negative radius rounds it to a pill.
struct Fill {
    Paint paint;
    float cornerRadius = 0;
    bool raycastTarget = false;
};
/// `text` is the key of the label's text in the text tables ("" for a label the game fills in).
struct Label {
    const char* text = "";
    float fontSize = 36;
    Paint color;
    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter;
    /// A ring round the letters, for words that float over the scene without a panel.
    Paint outline{0x2D3436};
    float outlineWidth = 0;
};
struct Element {
    const char* name;
    Xy anchor, size, position;
    std::optional<Fill> fill{};
    std::optional<Label> label{};
};
/// A large friendly button: its colour behind a white caption (`caption` is a text key).
struct ButtonElement {
    Element box;
    const char* caption;
    Paint color;
};

// Styles. Buttons are deep fills under white captions (go green, secondary blue, quit red);
// light fills (#2ECC71, #74B9FF) only ever carry kTextColor, as white on them is hard to read.
inline constexpr Paint kTextColor{0x2D3436};
inline constexpr Paint kQuietText{0x636E72};  // secondary lines, still 5:1 on white
inline constexpr Paint kPrimary{0x1D8348};
inline constexpr Paint kSecondary{0x1F6FB2};
inline constexpr Paint kCoinGold{0x8A6100};              // the coin's gold, dark enough to read on a white card
inline constexpr Fill kBackPill{{0xFFFFFF, 0.75f}, -1};  // behind the always-on counters
inline constexpr Fill kHintPill{{0xFFFFFF, 0.92f}, 35};  // a hint that reads over sky and soil
inline constexpr Fill kCard{{0xFFFFFF, 1}, 16, true};    // a screen's card: opaque, nothing beneath shows through
inline constexpr float kButtonCorner = 16;
inline constexpr float kButtonCaptionSize = 34;

// clang-format off
// Each row: name, anchor, size, position, then its fill and label when it has them.
// Always on top: the level label top centre and the coin counter top right, each on a soft pill
// so they stay readable when the camera has followed the root down into dark soil. Each text
// lies inside its own pill (the renderer sets a longer one smaller), so the largest level and
// coin count the store keeps never run into each other.
inline constexpr Element kLevelLabelBack   {"LevelLabelBack",   {0.5f, 1},    {180, 52},  {0, -28},   kBackPill};
inline constexpr Element kCoinCounterBack  {"CoinCounterBack",  {1, 1},       {160, 52},  {-16, -28}, kBackPill};
inline constexpr Element kLevelLabel       {"LevelLabel",       {0.5f, 1},    {168, 48},  {0, -30},   {}, Label{"", 34, kTextColor}};
inline constexpr Element kCoinIcon         {"CoinIcon",         {1, 1},       {44, 44},   {-24, -32}, Fill{{0xF7C948}, 22}};
inline constexpr Element kCoinCounter      {"CoinCounter",      {1, 1},       {100, 44},  {-72, -32}, {}, Label{"", 32, kTextColor, Engine::TextAnchor::MiddleRight}};
// The pot's marker line, under the coin counter, while the pot is faded out.
inline constexpr Element kPotMarker        {"PotMarker",        {1, 1},       {120, 10},  {-24, -74}, Fill{{0xE94F37}, 5}};

// The start hint, low on the screen so it covers neither the pot nor the tree; its text says
// what the level needs and it goes when the player starts dragging.
inline constexpr Element kStartHint        {"StartHint",        {0.5f, 0},    {460, 128}, {0, 40},    kHintPill};
// The level's number and name on the first line, what to do under it.
inline constexpr Element kStartHintName    {"StartHintName",    {0.5f, 1},    {430, 34},  {0, -6},    {}, Label{"", 24, kPrimary}};
inline constexpr Element kStartHintText    {"StartHintText",    {0.5f, 0},    {430, 86},  {0, 4},     {}, Label{"hint.start", 26, kTextColor}};
// Shown by the mini game once the fruit can be tapped, under the stage bar and the seed bar.
inline constexpr Element kMiniGameHint     {"MiniGameHint",     {0.5f, 1},    {360, 70},  {0, -360},  kHintPill};
inline constexpr Element kMiniGameHintText {"MiniGameHintText", {0.5f, 0.5f}, {330, 60},  {0, 0},     {}, Label{"hint.minigame", 30, kTextColor}};

// Gameplay screen.
inline constexpr ButtonElement kRestartButton   {{"RestartButton",   {0, 1},    {120, 56}, {20, -28}}, "hud.restart", kSecondary};

// Win screen.
inline constexpr Element kWinCard          {"WinCard",          {0.5f, 0.5f}, {440, 480}, {0, 40},    kCard};
inline constexpr Element kWinTitle         {"WinTitle",         {0.5f, 1},    {400, 80},  {0, -30},   {}, Label{"win.title", 44, kTextColor}};
inline constexpr Element kWinCoins         {"WinCoins",         {0.5f, 0.5f}, {300, 70},  {0, 10},    {}, Label{"", 48, kCoinGold}};
inline constexpr ButtonElement kNextLevelButton {{"NextLevelButton", {0.5f, 0}, {320, 96}, {0, 120}}, "win.next", kPrimary};

// Rewards: the seed bar at the left, under the start hint (slots over the bar's three hollows), the flower
// in its pot beside the tree, the win card's row of gained items and the picture puzzle.
// The bar rests at the top of its dock, under the pause and gear buttons; a full set slides it
// down inside the dock (the bar's own place is relative to the dock, so "down" stays down).
inline constexpr Element kSeedBarDock      {"SeedBarDock",      {0, 1},       {150, 50},  {20, -170}};
// Under the seed bar, once, the first time a level with a seed is dug.
inline constexpr Element kSeedExplain      {"SeedExplain",      {0, 1},       {280, 56},  {20, -226}, kHintPill, Label{"hud.seeds.explain", 18, kTextColor}};
inline constexpr Element kSeedBar          {"SeedBar",          {0, 1},       {150, 50},  {0, 0}};
inline constexpr Element kSeedSlots[3] {
    {"SeedSlot1", {0, 1}, {34, 34}, {11, -6}},
    {"SeedSlot2", {0, 1}, {34, 34}, {58, -6}},
    {"SeedSlot3", {0, 1}, {34, 34}, {105, -6}}};
inline constexpr Element kFlowerPot        {"FlowerPot",        {0, 0},       {100, 80},  {0, 0}};
inline constexpr Element kFlowerStage      {"Flower",           {0.5f, 0},    {110, 110}, {0, 66}};
inline constexpr Element kGainedRow        {"GainedItems",      {0.5f, 0},    {400, 150}, {0, 16}};
// Over the picture piece's card, from the first win on: what the piece is for.
inline constexpr Element kPieceExplain     {"PieceExplain",     {0.5f, 1},    {330, 48},  {0, 52},    {}, Label{"win.picture.explain", 19, kTextColor}};
inline constexpr Element kGainedItem       {"GainedItem",       {0.5f, 0.5f}, {125, 150}, {0, 0}};
// The piece or flower inside a card's window (20..180 of 200 wide, 20..180 of 240 high).
inline constexpr Element kGainedPicture    {"Picture",          {0.5f, 1},    {100, 100}, {0, -12.5f}};
inline constexpr Element kGainedSeeds      {"Seeds",            {0.5f, 0},    {90, 24},   {0, -30}};
inline constexpr Element kGainedSeed[3] {
    {"Seed1", {0, 0.5f}, {24, 24}, {0, 0}},
    {"Seed2", {0.5f, 0.5f}, {24, 24}, {0, 0}},
    {"Seed3", {1, 0.5f}, {24, 24}, {0, 0}}};
inline constexpr Element kPuzzleTitle      {"PuzzleTitle",      {0.5f, 1},    {500, 70},  {0, -240},  {}, Label{"puzzle.title", 44, kTextColor}};
inline constexpr Element kPuzzleName       {"PuzzleName",       {0.5f, 1},    {500, 50},  {0, -300},  {}, Label{"", 32, kTextColor}};
inline constexpr Element kPuzzleArea       {"PuzzleArea",       {0.5f, 0.5f}, {440, 330}, {0, -50}};
inline constexpr ButtonElement kPuzzleNextButton {{"PuzzleNextButton", {0.5f, 0}, {320, 96}, {0, 120}}, "win.next", kPrimary};

// Fail screen.
inline constexpr Element kFailCard         {"FailCard",         {0.5f, 0.5f}, {440, 300}, {0, 40},    kCard};
inline constexpr Element kFailTitle        {"FailTitle",        {0.5f, 1},    {400, 70},  {0, -24},   {}, Label{"fail.title", 38, kTextColor}};
inline constexpr ButtonElement kTryAgainButton  {{"TryAgainButton",  {0.5f, 0}, {320, 96}, {0, 120}}, "fail.retry", kPrimary};
// From the second failed attempt on, "Show me the way" stands beside "Try again"; a level the
// planner finds no way through says why at the foot of the card instead.
inline constexpr ButtonElement kTryAgainBeside  {{"TryAgainButton",  {0.5f, 0}, {250, 96}, {-131, 120}}, "fail.retry", kPrimary};
inline constexpr ButtonElement kShowWayButton   {{"ShowWayButton",   {0.5f, 0}, {250, 96}, {131, 120}},  "fail.show_way", kSecondary};
// Its longer caption is set a little smaller, so that it stays on one line.
inline constexpr float kShowWayCaptionSize = 26;
inline constexpr const char* kFindingWayCaption = "fail.finding_way";
inline constexpr Element kNoHintLine       {"NoHintLine",       {0.5f, 0},    {420, 88},  {0, 12},    {}, Label{"", 22, kTextColor}};

// Guides: the fail card's cause line (its text comes from the lose state).
inline constexpr Element kFailCause        {"FailCause",        {0.5f, 0.5f}, {400, 110}, {0, 10},    {}, Label{"", 30, {0xB03A2E}}};

// Guides: an introduction card (a level's cards come one after the other in the middle), the
// level tutorial's dimmed background, its hands and its line.
inline constexpr Element kIntroCard        {"IntroCard",        {0.5f, 0.5f}, {440, 420}, {0, 0},     Fill{{0xFFFFFF}, 18, true}};
inline constexpr Element kIntroPicture     {"IntroPicture",     {0.5f, 1},    {240, 240}, {0, -20},   Fill{{0xFFFFFF}}};
inline constexpr Element kIntroText        {"IntroText",        {0.5f, 0},    {400, 100}, {0, 50},    {}, Label{"", 26, kTextColor}};
inline constexpr Element kIntroTapHint     {"IntroTapHint",     {0.5f, 0},    {400, 30},  {0, 14},    {}, Label{"intro.continue", 20, kQuietText}};
inline constexpr Element kTutorialDim      {"TutorialDim",      {0.5f, 0.5f}, {0, 0},     {0, 0},     Fill{{0x000000, 0.45f}}};
inline constexpr Element kTutorialHand     {"TutorialHand",     {0.5f, 0.5f}, {133, 140}, {0, 0},     Fill{{0xFFFFFF}}};
inline constexpr Element kTutorialLine     {"TutorialLine",     {0.5f, 0.5f}, {460, 70},  {0, -190},  kHintPill, Label{"tutorial.line", 26, kTextColor}};

// Guides: the floating feedback words, by kind (their colour comes from the feedback file). They
// float in the middle, below everything at the top (the seed bar even once slid down and the mini
// game's hint), each kind on its own row so that words of a drink and a loss never overlap. The
// win's word goes low, under the grown tree the mini game's camera shows. They float over sky
// and soil alike, so a dark ring keeps them readable on both.
inline constexpr Label kFeedbackWords{"", 52, {0xFFFFFF}, Engine::TextAnchor::MiddleCenter, kTextColor, 3};
inline constexpr Element kFeedbackGood     {"FeedbackGood",     {0.5f, 0.5f}, {480, 80},  {0, -90},   {}, kFeedbackWords};
inline constexpr Element kFeedbackVeryGood {"FeedbackVeryGood", {0.5f, 0.5f}, {480, 80},  {0, -180},  {}, Label{"", 56, {0xFFFFFF}, Engine::TextAnchor::MiddleCenter, kTextColor, 3}};
inline constexpr Element kFeedbackFail     {"FeedbackFail",     {0.5f, 0.5f}, {480, 80},  {0, 0},     {}, kFeedbackWords};
inline constexpr Element kFeedbackWin      {"FeedbackWin",      {0.5f, 0.5f}, {480, 80},  {0, -300},  {}, Label{"", 60, {0xFFFFFF}, Engine::TextAnchor::MiddleCenter, kTextColor, 3}};

// A refused level's problem card; its text is the list of problems.
inline constexpr Element kLevelProblem     {"LevelProblem",     {0.5f, 0.5f}, {500, 400}, {0, 0},     kCard};
inline constexpr Label kLevelProblemText   {"", 20, kTextColor};
inline constexpr ButtonElement kSkipLevelButton {{"SkipLevelButton", {0.5f, 0}, {320, 96}, {0, 120}}, "problem.skip", kPrimary};

// Tree shop: its icon button on the start and win screens (under the coins, clear of the pause
// and gear buttons), and its panel over everything.
inline constexpr Element kShopOpenButton   {"ShopOpenButton",   {1, 1},       {84, 84},   {-20, -100}, Fill{{0xFFFFFF, 0.92f}, 20, true}};
inline constexpr Element kShopIcon         {"ShopIcon",         {0.5f, 0.5f}, {64, 64},   {0, 0}};
inline constexpr Element kShopPanel        {"ShopPanel",        {0.5f, 0.5f}, {480, 620}, {0, 0},     kCard};
inline constexpr Element kShopTitle        {"ShopTitle",        {0.5f, 1},    {400, 70},  {0, -20},   {}, Label{"shop.title", 42, kTextColor}};
// Each tree: its picture (the locked one until unlocked) with its name under it, then one line on what
// choosing a tree changes, over the buttons.
inline constexpr Element kShopTreeApple    {"ShopTreeApple",    {0.5f, 1},    {180, 140}, {-100, -88},  Fill{{0xF4F1E8}, 18, true}};
inline constexpr Element kShopTreeOrange   {"ShopTreeOrange",   {0.5f, 1},    {180, 140}, {100, -88},   Fill{{0xF4F1E8}, 18, true}};
inline constexpr Element kShopTreePear     {"ShopTreePear",     {0.5f, 1},    {180, 140}, {-100, -262}, Fill{{0xF4F1E8}, 18, true}};
inline constexpr Element kShopTreeCherry   {"ShopTreeCherry",   {0.5f, 1},    {180, 140}, {100, -262},  Fill{{0xF4F1E8}, 18, true}};
inline constexpr Element kShopTreeName     {"ShopTreeName",     {0.5f, 0},    {200, 34},  {0, -38},   {}, Label{"", 24, kTextColor}};
inline constexpr Element kShopExplain      {"ShopExplain",      {0.5f, 0},    {440, 56},  {0, 116},   {}, Label{"shop.explain", 20, kTextColor}};
inline constexpr ButtonElement kShopBuyButton   {{"ShopBuyButton",   {0.5f, 0}, {200, 80}, {-110, 30}}, "shop.unlock", kPrimary};
inline constexpr ButtonElement kShopCloseButton {{"ShopCloseButton", {0.5f, 0}, {200, 80}, {110, 30}},  "shop.close", kSecondary};

// The stage bar under the level label, centred in the gap between the gear button (right edge
// 160) and the shop button (left edge 436): this level's number, one cell per pool the pot's
// marker needs, the next level's number. The cells shrink to keep the bar within its share of
// the width, which is what that gap leaves.
inline constexpr Element kStageBar         {"StageBar",         {0.5f, 1},    {270, 56},  {28, -88},  kBackPill};
inline constexpr Element kStageThisLevel   {"StageThisLevel",   {0.5f, 0.5f}, {48, 48},   {0, 0},     Fill{{0x2ECC71}, -1}, Label{"", 24, kTextColor}};
inline constexpr Element kStageNextLevel   {"StageNextLevel",   {0.5f, 0.5f}, {48, 48},   {0, 0},     Fill{{0xDFE6E9}, -1}, Label{"", 24, kTextColor}};
inline constexpr Element kStageCell        {"StageCell",        {0.5f, 0.5f}, {40, 40},   {0, 0},     Fill{{0xFFFFFF}, -1}};
inline constexpr float kStageSpacing = 8;
// Under the stage bar, once, the first time a level is dug: what its cells count.
inline constexpr Element kStageExplain     {"StageExplain",     {0.5f, 1},    {260, 56},  {28, -150}, kHintPill, Label{"hud.stage.explain", 18, kTextColor}};
inline constexpr float kStageWidthShare = 0.5f;

// Menus: the HUD's pause and gear buttons, the pause menu, settings, level map and chapter end.
inline constexpr Paint kDanger{0xC0392B};
inline constexpr Element kPauseButton      {"PauseButton",      {0, 1},       {64, 64},   {20, -96},  Fill{{0xFFFFFF, 0}, 0, true}};
inline constexpr Element kGearButton       {"GearButton",       {0, 1},       {64, 64},   {96, -96},  Fill{{0xFFFFFF, 0}, 0, true}};
inline constexpr Element kMenuCard         {"MenuCard",         {0.5f, 0.5f}, {460, 700}, {0, 0},     kCard};
inline constexpr Element kMenuTitle        {"MenuTitle",        {0.5f, 1},    {420, 80},  {0, -20},   {}, Label{"", 44, kTextColor}};
// Menu buttons stand in a column under the title, kMenuRowStep apart.
inline constexpr ButtonElement kMenuButton {{"MenuButton", {0.5f, 1}, {340, 80}, {0, -115}}, "", kPrimary};
inline constexpr float kMenuRowStep = 96;
// The vibration switch is one row the width of a menu button: a tap anywhere on it switches.
inline constexpr Element kVibrationRow     {"VibrationButton",  {0.5f, 1},    {340, 80},  {0, -307},  Fill{{0xFFFFFF, 0}, 16, true}};
inline constexpr Element kVibrationIcon    {"VibrationIcon",    {0, 0.5f},    {80, 80},   {0, 0},     Fill{{0xFFFFFF, 1}, 16, false}};
inline constexpr Element kVibrationLabel   {"VibrationLabel",   {0, 0.5f},    {250, 80},  {90, 0},    {}, Label{"settings.vibration.on", 34, kTextColor, Engine::TextAnchor::MiddleLeft}};
inline constexpr Element kResetQuestion    {"ResetQuestion",    {0.5f, 0.5f}, {440, 320}, {0, 0},     Fill{{0xFFFFFF, 1}, 16, true}, Label{"", 30, kTextColor}};
inline constexpr Element kResetQuestionText{"ResetQuestionText",{0.5f, 1},    {400, 110}, {0, -20},   {}, Label{"reset.question", 30, kTextColor}};
inline constexpr ButtonElement kResetYes   {{"ResetYes", {0.5f, 0}, {180, 80}, {-100, 40}}, "reset.yes", kDanger};
inline constexpr ButtonElement kResetNo    {{"ResetNo",  {0.5f, 0}, {180, 80}, {100, 40}},  "reset.no", kSecondary};
// The level map: stops snake across kMapColumns columns from the top of the card; four rows of
// a twelve-level chapter stay clear of the "more levels" line under them.
inline constexpr Element kMapStop          {"MapStop",          {0.5f, 1},    {84, 84},   {0, -115},  Fill{{0xB2BEC3}, -1, true}, Label{"", 36, kTextColor}};
inline constexpr Element kMapWonMark       {"MapWonMark",       {1, 1},       {44, 44},   {14, 14}};
inline constexpr Element kMapPathDot       {"MapPathDot",       {0.5f, 1},    {14, 14},   {0, -150},  Fill{{0x2D3436, 0.35f}, -1}};
inline constexpr int kMapColumns = 3;
inline constexpr Xy kMapStep{130, 100};
inline constexpr Element kMapMoreComing    {"MapMoreComing",    {0.5f, 0},    {420, 70},  {0, 120},   {}, Label{"map.more", 26, kTextColor}};
inline constexpr Element kMapInfo          {"MapInfo",          {0.5f, 0},    {420, 70},  {0, 120},   {}, Label{"", 24, kTextColor}};
// The garden page's daily level, under its stops, and the player's result for the day.
inline constexpr ButtonElement kMapDaily   {{"MapDaily", {0.5f, 0}, {300, 70}, {0, 215}}, "map.daily", kPrimary};
inline constexpr Element kMapDailyResult   {"MapDailyResult",   {0.5f, 0},    {420, 36},  {0, 180},   {}, Label{"", 22, kTextColor}};
inline constexpr ButtonElement kMapBack    {{"MapBack", {0.5f, 0}, {260, 80}, {0, 30}}, "map.back", kSecondary};
// The arrows beside Back turn the map's chapter pages.
inline constexpr ButtonElement kMapPrevious{{"MapPrevious", {0.5f, 0}, {80, 80}, {-180, 30}}, "map.page.previous", kSecondary};
inline constexpr ButtonElement kMapNext    {{"MapNext", {0.5f, 0}, {80, 80}, {180, 30}}, "map.page.next", kSecondary};
// The map's "My levels" page: one row per own level from where the stops start, then "New level".
inline constexpr ButtonElement kMyLevelRow {{"MyLevel", {0.5f, 1}, {380, 64}, {0, -115}}, "", kSecondary};
inline constexpr ButtonElement kMyLevelNew {{"MyLevelNew", {0.5f, 1}, {380, 64}, {0, -115}}, "map.newLevel", kPrimary};
inline constexpr float kMyLevelRowStep = 76;
// The chapter-complete screen: a row of collected flowers over the summary.
inline constexpr Element kChapterFlower    {"ChapterFlower",    {0.5f, 1},    {96, 96},   {-150, -130}};
inline constexpr Xy kChapterFlowerStep{100, 104};
inline constexpr int kChapterFlowerColumns = 4;
inline constexpr Element kChapterSummary   {"ChapterSummary",   {0.5f, 0.5f}, {420, 120}, {0, -60},   {}, Label{"", 28, kTextColor}};
inline constexpr ButtonElement kChapterContinue {{"ChapterContinue", {0.5f, 0}, {340, 80}, {0, 126}}, "chapter.continue", kPrimary};
inline constexpr ButtonElement kChapterMap      {{"ChapterMap",      {0.5f, 0}, {340, 80}, {0, 30}},  "chapter.map", kSecondary};

// The boot scene's title card.
inline constexpr Element kTitle            {"Title",            {0.5f, 0.5f}, {520, 110}, {0, 90},    {}, Label{"title.name", 84, kTextColor}};
inline constexpr Element kSubtitle         {"Subtitle",         {0.5f, 0.5f}, {520, 50},  {0, 10},    {}, Label{"title.subtitle", 30, kTextColor}};
// clang-format on

/// Every screen on the level's screen stack lies on a backdrop that fills the canvas: opaque, and
/// a target for every tap, so nothing beneath it shows through or is pressed.
inline constexpr Fill kScreenBackdrop{{0x2D3436, 1}, 0, true};
/// A result card's backdrop: clear, so the grown tree stays in view beside the card, yet it takes
/// every tap, so the soil and the HUD beneath take none.
inline constexpr Fill kCardBackdrop{{0xFFFFFF, 0}, 0, true};
/// The picture puzzle's backdrop over the win card.
inline constexpr Fill kPuzzleBackdrop{{0x1E2A38, 1}, 0, true};

/// How a card or panel comes in each time it is shown: its UI group fades in and its card pops
/// from 0.7 to full size. Panels that stop the game's clock play theirs on real time.
struct Entrance {
    float fadeSeconds = 0;
    float popSeconds = 0;
    bool realTime = false;
};
inline constexpr Entrance kResultCardEntrance{0.35f, 0.4f, false};
inline constexpr Entrance kPanelEntrance{0.25f, 0.3f, true};
/// Gives `faded` (it gets a UI group) its fade and `popped` its pop.
void AddEntrance(Engine::GameObject* faded, Engine::GameObject* popped, const Entrance& entrance);

/// Creates the element under `parent`: its rectangle, then its fill, then its label.
Engine::GameObject* Place(Engine::Scene& scene, Engine::GameObject* parent, const Element& element);
/// Gives an object that has none yet the element's rectangle, fill and label (a template's root).
Engine::GameObject* Dress(Engine::GameObject* obj, const Element& element);
/// A child filling its whole parent, with the given label's look and `text` as it stands.
Engine::GameObject* PlaceStretched(Engine::Scene& scene, Engine::GameObject* parent, const std::string& name,
                                   const Label& label, const std::string& text);
/// Creates the button under `parent`; clicks call `action`.
Engine::Button* PlaceButton(Engine::Scene& scene, Engine::GameObject* parent, const ButtonElement& button,
                            std::function<void()> action);

/// A screen's root under `parent`: named `name`, filling its parent, on `backdrop`.
Engine::GameObject* PlaceBackdrop(Engine::Scene& scene, Engine::GameObject* parent, const char* name,
                                  const Fill& backdrop = kScreenBackdrop);
/// The parts of a menu panel that its screen fills in.
struct Panel {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* card = nullptr;
    Engine::Text* title = nullptr;
};
/// A menu panel under `parent`: the backdrop named `name`, the card on it with its title (the
/// text key `title`), and the panel's entrance.
Panel PlacePanel(Engine::Scene& scene, Engine::GameObject* parent, const char* name, const char* title);
/// Row `row` (0 at the top) of a menu card's column of buttons.
ButtonElement MenuRow(const char* name, const char* caption, int row, Paint color = kPrimary);
/// The caption of a button made by PlaceButton.
Engine::Text* CaptionOf(Engine::Button* button);

}  // namespace Orvane::Maplewick::Levels::HudLayout

/*
 * Checks how the game picks, stores and shows its language. The first tests call Texts directly:
 * choosing a table for the wanted languages, packing a tag into an integer for the preference
 * store, and filling placeholders. The next ones run TextTable's folder check on faulty tables and
 * on the shipped ones. The last plays a real level, switches language in the settings and reopens
 * the store to see the choice survive.
 */
#include "core/Texts.h"

#include <fstream>

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "ScreenTour.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "ScratchDir.h"
#include "core/TextTable.h"
#include "platform/PreferenceStore.h"

namespace {

using CoreFramework::Texts;
using CoreFramework::TextTable;

TEST(TextsTest, TheSystemsLanguageFindsTheClosestTable) {
    const std::vector<std::string> tables{"de", "en", "es", "fr", "pt-BR", "ru"};
    struct Case {
        std::vector<std::string> wanted;
        std::string chosen;
    };
    // Each row pairs the wanted languages, in order of preference, with the expected table.
    // Underscore or hyphen and letter case make no difference, a region without its own table
    // falls to the same language, and with no match or an empty list the answer is "en".
    const Case cases[] = {
        {{"de-DE"}, "de"},          {{"de"}, "de"},       {{"pt-BR"}, "pt-BR"},
        {{"pt_BR"}, "pt-BR"},       {{"pt-PT"}, "pt-BR"},  // the same language elsewhere
        {{"zh-CN", "fr-CA"}, "fr"},                        // the first wanted language that has a table
        {{"zh-CN"}, "en"},          {{}, "en"},           {{"RU-ru"}, "ru"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts::Choose(c.wanted, tables), c.chosen) << ::testing::PrintToString(c.wanted);
}

// A tag has to survive the round trip through one int, since the preference store is used here
// with ints. 0 stands for no language: it is what a tag that cannot be packed gives, and it
// unpacks to an empty string.
TEST(TextsTest, ALanguageIsStoredAsItsLettersAndAnythingElseReadsAsNone) {
    for (const std::string tag : {"de", "en", "ru", "pt-BR"}) EXPECT_EQ(Texts::UnpackTag(Texts::PackTag(tag)), tag);
    EXPECT_EQ(Texts::UnpackTag(0), "");
    EXPECT_EQ(Texts::UnpackTag(7), "");  // a damaged or edited preference file
    EXPECT_EQ(Texts::UnpackTag(-1), "");
    EXPECT_EQ(Texts::PackTag("toolong-tag"), 0);
}

TEST(TextsTest, PlaceholdersAreFilledAndAMissingKeyShowsItselfWithOneWarning) {
    Engine::LogCapture log;
    EXPECT_EQ(Texts::Format("hud.level", {{"level", "12"}}), "LEVEL 12");
    EXPECT_EQ(Texts::Get("no.such.key"), "no.such.key");
    EXPECT_EQ(Texts::Get("no.such.key"), "no.such.key");
    // Both lookups above return the key itself, but only the first may log, so a label that is
    // refreshed often does not flood the log.
    EXPECT_EQ(log.Count("No text for the key \"no.such.key\""), 1);
}

// A small folder of tables with one fault of each kind.
TEST(TextTableTest, TheCheckNamesTheFileTheKeyAndWhatWasExpected) {
    Testing::ScratchDir dir;
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir.Path() / name) << text; };
    // en.json is the reference for the other files: its keys a, b and c must exist elsewhere, and
    // its {level} must appear in each translation of a.
    write("en.json", R"({"name": "English", "texts": {"a": "Level {level}", "b": "Back", "c": "Keep"}})");
    write("de.json", R"({"name": "Deutsch", "texts": {"a": "Level {stufe}", "b": " ", "x": "Extra"}})");
    write("fr.json", R"({"name": "Français", "texts": {"a": "Niveau {level}", "b": "Retour", "c": "Garder"}})");
    write("ru.json", R"({"texts": {"a": 5}})");
    // The \xF1 escape ends at the o, which is not a hex digit, so exactly one byte goes into the
    // file. A lone F1 byte followed by a plain letter is not valid UTF-8.
    write("es.json", "{\"name\": \"Espa\xF1ol\", \"texts\": {}}");  // Latin-1, not UTF-8
    const std::vector<std::string> problems = TextTable::CheckFolder(dir.Path());
    auto has = [&](const std::string& needle) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(needle) != std::string::npos; });
    };
    EXPECT_TRUE(has("de.json: texts.a: expected the placeholders {level} of en.json"));
    EXPECT_TRUE(has("de.json: texts.b: is empty"));
    EXPECT_TRUE(has("de.json: texts.c: is missing"));
    EXPECT_TRUE(has("de.json: texts.x: is not a key of en.json"));
    EXPECT_TRUE(has("ru.json: name: expected the language's own name"));
    EXPECT_TRUE(has("ru.json: texts.a: expected a text"));
    EXPECT_TRUE(has("es.json: is not UTF-8 text"));
    EXPECT_FALSE(has("fr.json"));
    // Four problems from de.json, two from ru.json and one from es.json make seven. ru.json also
    // lacks b and c, so the exact count shows that these are not reported on top of its wrong type
    // for a.
    EXPECT_EQ(problems.size(), 7u) << ::testing::PrintToString(problems);
}

TEST(TextTableTest, TheShippedTablesHaveEveryKeyInEveryLanguage) {
    const auto problems = TextTable::CheckFolder(std::filesystem::path(MAPLEWICK_CONTENT_DIR) / "text");
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    EXPECT_GE(Texts::Languages().size(), 6u);
}

class TextsSettingsTest : public Testing::GameTest {};

// The settings' language button: every label changes at once, and the choice outlives the run.
TEST_F(TextsSettingsTest, TheSettingsSwitchTheLanguageAtOnceAndItIsKeptAfterARestart) {
    const Testing::ScratchDir data{"maplewick_language"};
    Engine::PreferenceStore::Open(data.Path().string());
    ASSERT_TRUE(Maplewick::App::RegisterGameScenes(MAPLEWICK_CONTENT_DIR));
    // Stored before the scene loads, so the level label is built with 2.
    Engine::PreferenceStore::SetInt("currentLevel", 2);
    ASSERT_TRUE(Engine::Runtime::LoadSceneNow("Scene2"));
    StepSeconds(0.5);
    auto text = [](const std::string& name) {
        Engine::GameObject* obj = Testing::ScreenTour::Named(name);
        // A missing object gives "(none)", so the comparison fails with a readable text and no
        // null pointer is followed.
        return obj ? obj->GetComponentInChildren<Engine::Text>(true)->GetText() : std::string("(none)");
    };
    EXPECT_EQ(text("ResumeButton"), "Resume");
    EXPECT_EQ(text("LevelLabel"), "LEVEL 2");
    auto* screens = Testing::PlayedLevel().screens.Get();
    screens->Push(*screens->Find<Orvane::Maplewick::Levels::SettingsScreen>());
    Step(3);
    auto* language = Testing::ScreenTour::Named("LanguageButton")->GetComponent<Engine::Button>();
    ASSERT_NE(language, nullptr);
    language->Click();  // English is followed by Spanish in the table order
    ASSERT_EQ(Texts::Language(), "es");
    EXPECT_EQ(text("ResumeButton"), "Seguir");
    EXPECT_EQ(text("LevelLabel"), "NIVEL 2");
    EXPECT_EQ(text("LanguageButton"), "Idioma: Español");

    Engine::PreferenceStore::Open(data.Path().string());  // the game starts again
    // Moves the running language off Spanish, so the "es" below has to be chosen again by the next
    // call and cannot be left over from the click.
    Texts::SetLanguage("en");
    Texts::UseStoredOrSystemLanguage();
    EXPECT_EQ(Texts::Language(), "es");
}

}  // namespace

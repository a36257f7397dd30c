/*
 * Feeds prize lists to PrizeData, once from the content folder's own file and otherwise from small
 * JSON strings, and checks the result it returns: data for an accepted list, or problems that each
 * carry a field path and a message. The last test takes the longer way round, through
 * LevelChecker, on a copied content tree with a bad prize file put beside the levels.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "ScratchDir.h"
#include "levels/LevelChecker.h"
#include "platform/Resources.h"
#include "platform/SpriteCache.h"
#include "ui/PrizeData.h"

using Orvane::Maplewick::UI::PrizeData;

namespace {
// The prize file and the resources folder are looked for beside the levels folder, hence one step
// up from it.
std::filesystem::path Content() {
    return Orvane::Maplewick::Levels::LevelChecker::DefaultLevelDir().parent_path();
}
// The prize lands at index 0, so a problem inside it is expected under prizes[0].
std::string One(const std::string& prize) {
    return R"({"version": 1, "prizes": [)" + prize + "]}";
}
}  // namespace

TEST(PrizeDataTest, TheShippedPicturesLoadWithTheirPiecesInGridOrder) {
    auto result = PrizeData::FromFile(Content() / PrizeData::FileName, Content() / "resources");
    // Problems are reported before the assert below stops the test, so a failed load still says
    // why.
    for (const auto& p : result.problems) ADD_FAILURE() << p.field << ": " << p.message;
    ASSERT_TRUE(result.data);
    const auto& prizes = result.data->prizes;
    ASSERT_GE(prizes.size(), 4u);
    std::vector<std::pair<int, int>> sizes;
    for (const auto& p : prizes) {
        sizes.push_back({p.size.x, p.size.y});
        // This has to stop the test on a mismatch, because the loop below indexes pieces up to x *
        // y - 1. In a 3 x 2 picture, piece 4 is column 4 % 3 = 1 and row 4 / 3 = 1.
        ASSERT_EQ(p.pieces.size(), static_cast<size_t>(p.size.x * p.size.y)) << p.name;
        // Piece k is grid cell k, row by row from the top left.
        for (int k = 0; k < p.size.x * p.size.y; ++k)
            EXPECT_EQ(p.pieces[static_cast<size_t>(k)],
                      Engine::SpriteCache::CellPath(p.completed, p.size.x, p.size.y, k % p.size.x, k / p.size.x));
    }
    // The comparison covers length and order too, so adding, removing or reordering a prize in the
    // content means changing this list.
    const std::vector<std::pair<int, int>> wanted{{2, 2}, {3, 2}, {3, 3}, {4, 3}};
    EXPECT_EQ(sizes, wanted);
}

TEST(PrizeDataTest, ABadPrizeNamesItsFieldAndWhatWasExpected) {
    struct Case {
        const char* name;
        std::string text;
        const char* field;
        const char* says;
    };
    // An open fragment: each row supplies the braces and the remaining fields, so the name and
    // picture are good and the added part is what gets refused.
    const char* ok = R"("name": "Meadow", "picture": "Art/Prizes/Meadow.svg")";
    const Case cases[] = {
        {"not json", "{", "(document)", "not valid JSON"},
        {"no prizes", R"({"version": 1, "prizes": []})", "prizes", "at least one"},
        {"climbs out", One(R"({"name": "x", "picture": "../../etc/passwd.svg", "size": [1, 1]})"), "prizes[0].picture",
         "leaves the resources folder"},
        {"absolute", One(R"({"name": "x", "picture": "/tmp/a.svg", "size": [1, 1]})"), "prizes[0].picture",
         "plain relative path"},
        {"not an svg", One(R"({"name": "x", "picture": "Art/Prizes/Meadow.png", "size": [1, 1]})"), "prizes[0].picture",
         "not an SVG"},
        {"missing file", One(R"({"name": "x", "picture": "Art/Prizes/Nothing.svg", "size": [1, 1]})"),
         "prizes[0].picture", "does not exist"},
        {"zero grid", One(std::string("{") + ok + R"(, "size": [0, 2]})"), "prizes[0].size", "grid size"},
        {"too few cells", One(std::string("{") + ok + R"(, "size": [2, 2], "pieces": [[0, 0], [1, 0]]})"),
         "prizes[0].pieces", "does not list 4 cells"},
        {"out of fill order", One(std::string("{") + ok + R"(, "size": [2, 1], "pieces": [[1, 0], [0, 0]]})"),
         "prizes[0].pieces[0]", "row by row"},
        {"one-piece first picture", One(std::string("{") + ok + R"(, "size": [1, 1]})"), "prizes[0].size",
         "single piece"},
        {"unknown field", One(std::string("{") + ok + R"(, "size": [1, 1], "colour": 3})"), "prizes[0].colour",
         "not a known field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = PrizeData::FromText(c.text, Content() / "resources");
        EXPECT_FALSE(result.data);
        // A row may bring more than one problem, for instance a 1 x 1 first picture that also has
        // an unknown field, so the whole list is searched. The field, the wording and the
        // expectation must all sit in the same problem.
        bool found = false;
        for (const auto& p : result.problems)
            if (p.field == c.field && p.message.find(c.says) != std::string::npos &&
                p.message.find("(expected") != std::string::npos)
                found = true;
        EXPECT_TRUE(found) << (result.problems.empty() ? "no problem"
                                                       : result.problems[0].field + ": " + result.problems[0].message);
    }
}

TEST(PrizeDataTest, TheLevelCheckerReportsABrokenPrizeFile) {
    namespace fs = std::filesystem;
    Testing::ScratchDir scratch("prizes");
    const fs::path dir = scratch.Path();
    fs::create_directories(dir / "levels");
    fs::copy(Content() / "levels", dir / "levels", fs::copy_options::recursive);
    fs::create_directories(dir / "resources");
    { std::ofstream(dir / PrizeData::FileName) << One(R"({"name": "x", "picture": "../x.svg", "size": [1, 1]})"); }
    // The stream above is a temporary, closed at the end of its statement, so the prize file is
    // complete on disk before the checker reads it.
    const auto lines = Orvane::Maplewick::Levels::LevelChecker::CheckLines(dir / "levels");
    bool found = false;
    for (const auto& l : lines)
        if (l.find("prizes.json: prizes[0].picture") != std::string::npos) found = true;
    EXPECT_TRUE(found);
}

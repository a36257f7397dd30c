#include "platform/SceneDrawCollector.h"

#include "TestHarness.h"
#include "platform/Drawable.h"
#include "platform/Renderer2D.h"

namespace Engine {
namespace {

// A drawable that puts one square of its colour at its object's position.
class SquareDrawable : public Component, public Drawable {
public:
    explicit SquareDrawable(glm::vec4 color) : color_(color) {}
    void CollectDraw(DrawContext& context) const override
    {
        const Vec3 p = GetTransform().Position();
        MeshItem m;
        m.positions = {{p.x - 1, p.y - 1, p.z}, {p.x + 1, p.y - 1, p.z}, {p.x + 1, p.y + 1, p.z}, {p.x - 1, p.y + 1, p.z}};
        m.colors = {color_};
        m.indices = {0, 1, 2, 0, 2, 3};
        m.depth = p.z;
        context.list.world.emplace_back(std::move(m));
    }

private:
    glm::vec4 color_;
};

class SceneDrawCollectorTest : public Testing::EngineTest {
protected:
    SquareDrawable* Square(const char* name, Vec3 at, glm::vec4 color)
    {
        GameObject* obj = Runtime::CreateObject(name);
        obj->GetTransform().SetPosition(at);
        return obj->AddComponent<SquareDrawable>(color);
    }
    SceneDrawCollector collector;
    DrawList list;
};

TEST_F(SceneDrawCollectorTest, ActiveEnabledDrawablesAddTheirItems)
{
    Square("shown", {0, 0, 0}, ColorFromHex(0xE94F37));
    Square("hidden", {1, 0, 0}, ColorFromHex(0x2ECC71))->GetGameObject().SetActive(false);
    Square("disabled", {2, 0, 0}, ColorFromHex(0x3FA9F5))->SetEnabled(false);
    GameObject* parent = Runtime::CreateObject("parent");
    SquareDrawable* child = Square("child of inactive", {3, 0, 0}, ColorFromHex(0xF7C948));
    child->GetTransform().SetParent(&parent->GetTransform());
    parent->SetActive(false);
    Step();
    collector.Collect(list, {540, 960});
    ASSERT_EQ(list.world.size(), 1u);
    EXPECT_EQ(std::get<MeshItem>(list.world[0]).colors[0], ColorFromHex(0xE94F37));
    EXPECT_EQ(list.backdrop.size(), 1u);  // the sky
}

TEST_F(SceneDrawCollectorTest, CollectingTwiceDoesNotPileUpItems)
{
    Square("a", {0, 0, 0}, glm::vec4(1));
    Step();
    collector.Collect(list, {540, 960});
    collector.Collect(list, {540, 960});
    EXPECT_EQ(list.world.size(), 1u);
    EXPECT_EQ(list.backdrop.size(), 1u);
}

TEST_F(SceneDrawCollectorTest, CollectedSceneDrawsThroughTheCamera)
{
    Square("left", {-2.5f, 0, 1}, ColorFromHex(0xE94F37));
    Square("right far", {2.5f, 0, 5}, ColorFromHex(0x2ECC71));
    Square("right near", {2.5f, 0.5f, 2}, ColorFromHex(0x3FA9F5));
    Step();
    auto renderer = Renderer2D::CreateOffscreen(90, 160);
    const glm::mat4 camera = collector.Collect(list, {90, 160});
    renderer->Draw(list, camera);
    // Left of centre shows the left square, right of centre the nearer of the two right ones.
    EXPECT_EQ(renderer->ReadPixel(45 - 25, 80), glm::u8vec4(0xE9, 0x4F, 0x37, 255));
    EXPECT_EQ(renderer->ReadPixel(45 + 25, 80), glm::u8vec4(0x3F, 0xA9, 0xF5, 255));
    // The sky above.
    EXPECT_EQ(renderer->ReadPixel(45, 1).b, 0xF5);
}

}  // namespace
}  // namespace Engine

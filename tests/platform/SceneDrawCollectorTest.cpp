#include "platform/SceneDrawCollector.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <fstream>

#include "ScratchDir.h"
#include "TestHarness.h"
#include "core/GameNames.h"
#include "platform/Resources.h"
#include "platform/Backdrop.h"
#include "platform/Drawable.h"
#include "platform/Renderer2D.h"

namespace Engine {
namespace {

// A drawable that puts one square of its colour at its object's position.
class SquareDrawable : public Component, public Drawable {
public:
    explicit SquareDrawable(glm::vec4 color) : color_(color) {}
    void CollectDraw(DrawContext& context) const override {
        const Vec3 p = GetTransform().Position();
        MeshItem m;
        m.positions = {
            {p.x - 1, p.y - 1, p.z}, {p.x + 1, p.y - 1, p.z}, {p.x + 1, p.y + 1, p.z}, {p.x - 1, p.y + 1, p.z}};
        // One colour entry serves all four corners, and the two triangles below share the diagonal
        // from corner 0 to corner 2.
        m.colors = {color_};
        m.indices = {0, 1, 2, 0, 2, 3};
        // A smaller z is nearer to the viewer and ends up on top.
        m.depth = p.z;
        context.list.world.emplace_back(std::move(m));
    }

private:
    glm::vec4 color_;
};

class SceneDrawCollectorTest : public Testing::EngineTest {
protected:
    SquareDrawable* Square(const char* name, Vec3 at, glm::vec4 color) {
        GameObject* obj = Runtime::CreateObject(name);
        obj->GetTransform().SetPosition(at);
        return obj->AddComponent<SquareDrawable>(color);
    }
    SceneDrawCollector collector;
    DrawList list;
};

TEST_F(SceneDrawCollectorTest, ActiveEnabledDrawablesAddTheirItems) {
    Square("shown", {0, 0, 0}, ColorFromHex(0xE94F37));
    // This and the next lines cover the ways to be left out: an inactive object, a disabled
    // component, and an active object under an inactive parent.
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

// The sky is the game's to give: the clear colour and the sky gradient follow the style, and
// telling the engine again brings the game's sky back.
TEST_F(SceneDrawCollectorTest, TheSkyComesFromTheStyle) {
    SceneDrawCollector::Style style;
    style.skyTop = Color::FromHex(0x112233);
    style.skyHorizon = Color::FromHex(0x445566);
    // The style is static and outlives the collector, which is why the game's own style is put
    // back through TellEngine further down.
    SceneDrawCollector::SetStyle(style);
    collector.Collect(list, {540, 960});
    // The clear colour is the horizon colour, the same one that ends the sky gradient at the
    // bottom.
    EXPECT_EQ(list.clearColor, ColorFromHex(0x445566));
    ASSERT_EQ(list.backdrop.size(), 1u);
    const auto& sky = std::get<UiRectItem>(list.backdrop[0]);
    EXPECT_EQ(sky.topColor, ColorFromHex(0x112233));
    EXPECT_EQ(sky.bottomColor, ColorFromHex(0x445566));
    Orvane::Maplewick::GameNames::TellEngine();
    collector.Collect(list, {540, 960});
    EXPECT_EQ(list.clearColor, ColorFromHex(0xE8F6FB));
}

TEST_F(SceneDrawCollectorTest, CollectingTwiceDoesNotPileUpItems) {
    Square("a", {0, 0, 0}, glm::vec4(1));
    Step();
    collector.Collect(list, {540, 960});
    // The second call must replace what the first one put into the same list; appending would give
    // two of each.
    collector.Collect(list, {540, 960});
    EXPECT_EQ(list.world.size(), 1u);
    EXPECT_EQ(list.backdrop.size(), 1u);
}

TEST_F(SceneDrawCollectorTest, CollectedSceneDrawsThroughTheCamera) {
    // The scene has no camera, so a fallback view of 10 pixels per unit applies, centred on pixel
    // (45, 80). An x of -2.5 therefore lies 25 pixels left of the middle.
    Square("left", {-2.5f, 0, 1}, ColorFromHex(0xE94F37));
    Square("right far", {2.5f, 0, 5}, ColorFromHex(0x2ECC71));
    // Shifted up by half a unit but still covering y 0, so both right-hand squares lie under the
    // pixel that is read and depth has to decide.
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

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/MeshFilter.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace Engine {
namespace {

// Scenes built from the engine's own renderable components, drawn offscreen on a 90 x 160 screen.
class CollectedComponentsTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The screen, the renderer and the size passed to Collect must agree, or the canvas layout
        // and the camera would not match the pixels that are read.
        Screen::SetSize(90, 160);
        renderer = Renderer2D::CreateOffscreen(90, 160);
    }
    Camera* MainCamera(Vec3 at) {
        GameObject* go = Runtime::CreateObject("Main Camera");
        // The tag makes this the camera that is used for drawing. Tests that do not call this
        // helper get the fallback view.
        go->SetTag(Camera::kMainCameraTag);
        go->GetTransform().SetPosition(at);
        return go->AddComponent<Camera>();
    }
    /// A square mesh of side 2 centred on its object, drawn with `material`.
    MeshRenderer* Square(Vec3 at, std::shared_ptr<Material> material, std::vector<Color> colors = {}) {
        GameObject* go = Runtime::CreateObject("Square");
        go->GetTransform().SetPosition(at);
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        // One colour per vertex, or empty to let the material's colour stand alone.
        mesh->colors = std::move(colors);
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        // The filter holds the mesh and the renderer draws it, so both have to be on the same
        // object.
        go->AddComponent<MeshFilter>()->SetMesh(mesh);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::move(material));
        return r;
    }
    RectTransform* UiElement(GameObject* parent, Vec2 anchor, Vec2 pivot, Vec2 size) {
        GameObject* go = Runtime::CreateObject("Element");
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        // Both anchors are the same point, so the element does not stretch with its parent and
        // sizeDelta is its full size. The anchored position of zero then puts the pivot exactly on
        // the anchor.
        rt->SetAnchors(anchor, anchor);
        rt->pivot = pivot;
        rt->SetAnchoredPosition({0, 0});
        rt->sizeDelta = size;
        return rt;
    }
    void Draw() {
        // The matrix belongs to the list collected with it, so the two are always made and used
        // together here.
        const glm::mat4 vp = collector.Collect(list, {90, 160});
        renderer->Draw(list, vp);
    }
    glm::u8vec4 At(int x, int y) { return renderer->ReadPixel(x, y); }

    SceneDrawCollector collector;
    DrawList list;
    std::unique_ptr<Renderer2D> renderer;
};

glm::u8vec4 Bytes(uint32_t rgb) {
    // Takes the colour apart from the top byte down: 0x8A5A3B becomes 138, 90, 59, with full
    // alpha.
    return {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255};
}

TEST_F(CollectedComponentsTest, MeshesDrawThroughTheMainCamera) {
    MainCamera({3, 4, -10});
    Square({3, 4, 0}, std::make_shared<Material>("Soil", Color::FromHex(0x8A5A3B)));
    Square({-3, -4, 0}, std::make_shared<Material>("Far off", Color::FromHex(0x2ECC71)));
    Step();
    Draw();
    EXPECT_EQ(At(45, 80), Bytes(0x8A5A3B));  // under the camera: the screen's middle
    EXPECT_NE(At(2, 158), Bytes(0x2ECC71));  // out of view
}

TEST_F(CollectedComponentsTest, MeshesOutsideTheViewAreLeftOutButEdgeCrossersStay) {
    MainCamera({0, 0, -10});
    Step();
    auto material = std::make_shared<Material>("Soil", Color::FromHex(0x8A5A3B));
    Square({0, 0, 0}, material);    // in the middle
    Square({0, 60, 0}, material);   // far above the view
    Square({-40, 0, 0}, material);  // far to the left
    // The camera stands at z -10 and looks towards larger z, so z -20 is at its back.
    Square({0, 0, -20}, material);  // behind the camera
    // At distance 10 the top edge of the view is 10 times the tangent of half the field of view.
    // The square centred 0.5 above that edge reaches from 0.5 below it to 1.5 above it, so part of
    // it is visible and it must be kept.
    const float halfHeight = 10.0f * std::tan(glm::radians(Camera::kDefaultFieldOfView * 0.5f));
    Square({0, halfHeight + 0.5f, 0}, material);  // straddles the top edge
    Step();
    collector.Collect(list, {90, 160});
    EXPECT_EQ(list.world.size(), 2u);
}

TEST_F(CollectedComponentsTest, MaterialColourPrecedence) {
    Material plain("plain", Color::FromHex(0x111111));
    EXPECT_EQ(SceneDrawCollector::MaterialColor(plain), ColorFromHex(0x111111));
    // Each material is a copy of the one before with one more property. The last one thus carries
    // all three colours, and _BaseColor wins over _Color, which wins over the constructor's.
    Material legacy = plain;
    legacy.SetColor("_Color", Color::FromHex(0x222222));
    EXPECT_EQ(SceneDrawCollector::MaterialColor(legacy), ColorFromHex(0x222222));
    Material lit = legacy;
    lit.SetColor("_BaseColor", Color::FromHex(0x333333));
    EXPECT_EQ(SceneDrawCollector::MaterialColor(lit), ColorFromHex(0x333333));
}

TEST_F(CollectedComponentsTest, AGradientMaterialColoursEachMeshByTheHeightOfItsCentre) {
    MainCamera({0, 0, -30});
    auto soil = std::make_shared<Material>("Soil", Color::FromHex(0x8A5A3B));
    soil->SetFloat(SceneDrawCollector::kGradientTopY, 4.0f);
    soil->SetFloat(SceneDrawCollector::kGradientBottomY, -4.0f);
    soil->SetColor(SceneDrawCollector::kGradientTopColor, Color::FromHex(0x8A5A3B));
    soil->SetColor(SceneDrawCollector::kGradientBottomColor, Color::FromHex(0x5E3B26));
    const glm::vec4 top = ColorFromHex(0x8A5A3B);
    const glm::vec4 bottom = ColorFromHex(0x5E3B26);
    struct Case {
        float y;
        glm::vec4 expected;
    };
    // Centres above the top and below the bottom clamp; a mesh keeps one colour all over.
    const Case cases[] = {{4.0f, top},
                          {0.0f, glm::mix(top, bottom, 0.5f)},
                          {-2.0f, glm::mix(top, bottom, 0.75f)},
                          {9.0f, top},
                          {-9.0f, bottom}};
    for (const Case& c : cases) Square({0, c.y, 0}, soil);
    Step();
    collector.Collect(list, {90, 160});
    ASSERT_EQ(list.world.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const MeshItem& mesh = *MeshOf(list.world[i]);
        for (const glm::vec4& colour : mesh.colors) {
            EXPECT_NEAR(colour.r, cases[i].expected.r, 1e-5f) << "centre at " << cases[i].y;
            EXPECT_NEAR(colour.g, cases[i].expected.g, 1e-5f) << "centre at " << cases[i].y;
        }
    }
}

TEST_F(CollectedComponentsTest, VertexColoursAreTintedByTheMaterialAndOwnInstancesStayApart) {
    auto shared = std::make_shared<Material>("Shared", Color{1, 1, 1, 1});
    MeshRenderer* left = Square({-2, 0, 0}, shared, std::vector<Color>(4, Color{1, 0.5f, 0, 1}));
    MeshRenderer* right = Square({2, 0, 0}, shared, std::vector<Color>(4, Color{1, 0.5f, 0, 1}));
    // GetMaterial gives this renderer a copy of its own to change, so the shared material stays
    // white and the left square keeps its colours.
    right->GetMaterial().SetColor("_BaseColor", Color{0, 1, 1, 1});  // its own instance
    (void)left;
    Step();
    Draw();
    // The vertex colour is multiplied by the material's: white leaves 1, 0.5, 0 as it is, with 0.5
    // read back as 128. The right square's tint has no red, which leaves only the green.
    EXPECT_EQ(At(45 - 20, 80), glm::u8vec4(255, 128, 0, 255));
    EXPECT_EQ(At(45 + 20, 80), glm::u8vec4(0, 128, 0, 255));
}

TEST_F(CollectedComponentsTest, WallsBehindAMeshFaceNeverCoverItAndReadDarker) {
    // One mesh: a face at z 0 listed first, then a wider wall-like quad at z 1 behind it, whose
    // normals point sideways.
    GameObject* go = Runtime::CreateObject("Block");
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-3, -3, 1}, {3, -3, 1}, {3, 3, 1}, {-3, 3, 1}};
    mesh->colors = std::vector<Color>(4, Color::FromHex(0xE94F37));
    // Resizing keeps the face's four colours and fills just the added wall vertices with white;
    // the normals below are extended the same way.
    mesh->colors.resize(8, Color{1, 1, 1, 1});
    mesh->normals = std::vector<Vec3>(4, Vec3(0, 0, -1));
    mesh->normals.resize(8, Vec3(1, 0, 0));
    // The face's triangles come first, so drawing them simply in list order would paint the wall
    // over the face.
    mesh->triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    go->AddComponent<MeshFilter>()->SetMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Soil", Color{1, 1, 1, 1}));
    Step();
    Draw();
    EXPECT_EQ(At(45, 80), Bytes(0xE94F37));
    // 20 pixels are 2 units, which is outside the face, 1 unit wide on each side, and inside the
    // wall, 3 units wide on each side.
    const glm::u8vec4 wall = At(45 + 20, 80);
    // The sideways normal darkens white to 0.55 of full, about 140 of 255, and equally in each
    // channel, so the wall must read as grey.
    EXPECT_NEAR(wall.r, 0.55 * 255, 2);
    EXPECT_EQ(wall.r, wall.g);
}

TEST_F(CollectedComponentsTest, AFaceReachingBackPastAPlateStaysWholeInFrontOfIt) {
    Camera* camera = MainCamera({0, 0, -10});
    // A tilted quad from z 0 (bottom) to z 1 (top), as two triangles, and a dark plate at z 0.5.
    GameObject* tilted = Runtime::CreateObject("Tilted");
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 1}, {-2, 2, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    tilted->AddComponent<MeshFilter>()->SetMesh(mesh);
    tilted->AddComponent<MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Material>("Wall", Color::FromHex(0x3F2718)));
    // A square of side 2 scaled by 4 has side 8, so the plate lies across the whole tilted quad
    // and would show wherever it won.
    Square({0, 0, 0.5f}, std::make_shared<Material>("Plate", Color::FromHex(0x2ECC71)))
        ->GetTransform()
        .SetLocalScale({4, 4, 1});
    Step();
    Draw();
    auto pixelAt = [&](float x, float y) {
        // The quad rises from z 0 at y -2 to z 1 at y 2, so (y + 2) / 4 is the depth of its
        // surface at that height.
        const Vec3 s = camera->WorldToScreenPoint({x, y, (y + 2) / 4});
        // Screen points count y from the bottom and pixels count rows from the top, hence the
        // flip.
        return At(static_cast<int>(s.x), 160 - 1 - static_cast<int>(s.y));
    };
    EXPECT_EQ(pixelAt(1.2f, -1.2f), Bytes(0x3F2718));  // the lower, nearer triangle
    // At y 1.2 the surface is at z 0.8, behind the plate's 0.5. Comparing depth pixel by pixel
    // would show the plate here; the face has to stay in front as a whole.
    EXPECT_EQ(pixelAt(-1.2f, 1.2f), Bytes(0x3F2718));  // the upper, farther one
}

TEST_F(CollectedComponentsTest, LiquidHeightShowsOnlyTheFilledPart) {
    auto water = std::make_shared<Material>("Water", Color::FromHex(0x3FA9F5));
    water->SetFloat("_Height", 0.25f);
    Square({0, 0, 0}, water);
    Step();
    Draw();
    // Fallback camera: 10 pixels per unit; the square spans y -1..1, filled to y = -0.5.
    EXPECT_EQ(At(45, 88), Bytes(0x3FA9F5));
    // With 10 pixels per unit around row 80, row 80 is y 0 and the next row checked, 72, is y 0.8,
    // both above the fill line. Row 88 is y -0.8, below it.
    EXPECT_NE(At(45, 80), Bytes(0x3FA9F5));
    EXPECT_NE(At(45, 72), Bytes(0x3FA9F5));
}

TEST_F(CollectedComponentsTest, LinesTaperAndBlendFromStartToEnd) {
    GameObject* go = Runtime::CreateObject("Line");
    go->GetTransform().SetPosition({0, 2, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->useWorldSpace = false;  // points follow the object
    line->SetPositionCount(3);
    line->SetPosition(0, {-4, 0, 0});
    line->SetPosition(1, {0, 0, 0});
    line->SetPosition(2, {4, 0, 0});
    line->SetPosition(7, {9, 9, 9});  // out of range: ignored
    // Half the start width is 10 pixels, so row 52 is still inside the line around row 60. Half
    // the end width is 2 pixels, which leaves row 55 outside.
    line->startWidth = 2.0f;
    line->endWidth = 0.4f;
    line->startColor = Color::FromHex(0xE94F37);
    line->endColor = Color::FromHex(0x2ECC71);
    Step();
    Draw();
    // Ten pixels per unit: the line runs along screen row 60, two units wide at its start.
    // Colours change along the line, so pixels near an end are close to that end's colour.
    auto near = [](glm::u8vec4 a, glm::u8vec4 b) {
        return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
    };
    EXPECT_TRUE(near(At(6, 60), Bytes(0xE94F37)));
    EXPECT_TRUE(near(At(6, 52), Bytes(0xE94F37)));  // within the wide start
    EXPECT_TRUE(near(At(84, 60), Bytes(0x2ECC71)));
    EXPECT_FALSE(near(At(84, 55), Bytes(0x2ECC71)));  // the end is thin
    const glm::u8vec4 middle = At(45, 60);
    // The middle must have more green and less red than the start colour, which shows that the
    // colours blend along the line and do not switch at a point.
    EXPECT_GT(middle.g, 0x4F);
    EXPECT_LT(middle.r, 0xE9);
}

TEST_F(CollectedComponentsTest, ParticlesFadeOverTheirLife) {
    GameObject* go = Runtime::CreateObject("Burst");
    ParticleEffect::Settings burst;
    burst.burstCount = 10;
    burst.particleLifetime = 1.0f;
    burst.color = Color{1, 1, 1, 0.8f};
    auto* fx = go->AddComponent<ParticleEffect>(std::move(burst));
    Step();
    fx->Play();
    collector.Collect(list, {90, 160});
    ASSERT_EQ(list.world.size(), 10u);
    const float fresh = std::get<CircleItem>(list.world[0]).centerColor.a;
    const float freshRadius = std::get<CircleItem>(list.world[0]).radii.x;
    StepSeconds(0.5);
    collector.Collect(list, {90, 160});
    ASSERT_FALSE(list.world.empty());
    const auto& older = std::get<CircleItem>(list.world[0]);
    EXPECT_NEAR(fresh, 0.8f, 0.05f);
    EXPECT_LT(older.centerColor.a, fresh * 0.7f);
    EXPECT_LT(older.radii.x, freshRadius);
}

TEST_F(CollectedComponentsTest, CanvasImagesAndTextsLandOnTheScreenTheRightWayUp) {
    auto* canvas = Runtime::CreateObject("Canvas")->AddComponent<Canvas>();
    // The same size as the screen, so that one canvas unit is one pixel and the numbers below can
    // be read as pixels.
    canvas->referenceResolution = {90, 160};
    // A 30 x 20 panel pinned to the top-left corner, a label pinned to the bottom right.
    RectTransform* panel = UiElement(&canvas->GetGameObject(), {0, 1}, {0, 1}, {30, 20});
    panel->GetGameObject().AddComponent<Image>()->color = Color::FromHex(0xE94F37);
    RectTransform* label = UiElement(&canvas->GetGameObject(), {1, 0}, {1, 0}, {60, 30});
    auto* text = label->GetGameObject().AddComponent<Text>();
    text->SetText("12");
    text->fontSize = 20;
    text->alignment = TextAnchor::LowerRight;
    text->color = Color{0, 0, 0, 1};
    Step();
    Draw();
    EXPECT_EQ(At(5, 5), Bytes(0xE94F37));
    EXPECT_NE(At(5, 25), Bytes(0xE94F37));
    // Canvas anchors count upwards and pixel rows downwards. A layout drawn upside down would put
    // the panel here, at the bottom of the screen.
    EXPECT_NE(At(5, 155), Bytes(0xE94F37));
    ASSERT_EQ(list.ui.size(), 2u);
    // The panel was created first and takes entry 0, so the label is entry 1.
    const auto& t = std::get<UiTextItem>(list.ui[1]);
    EXPECT_EQ(t.text, "12");
    EXPECT_EQ(t.hAlign, HAlign::Right);
    EXPECT_EQ(t.vAlign, VAlign::Bottom);
    // The label is 60 x 30 in the bottom right corner, so its top left is at x 90 - 60 = 30 and y
    // 160 - 30 = 130, counted from the top.
    EXPECT_FLOAT_EQ(t.rect.y, 130.0f);
    EXPECT_FLOAT_EQ(t.rect.x, 30.0f);
    // The exact shape of the glyphs depends on the font, so the test only counts dark pixels
    // inside the label's rectangle.
    int ink = 0;
    for (int y = 130; y < 160; ++y) {
        for (int x = 30; x < 90; ++x) {
            ink += At(x, y).r < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 10);
}

TEST_F(CollectedComponentsTest, GroupAlphaFadesAndHiddenGraphicsAreSkipped) {
    auto* canvas = Runtime::CreateObject("Canvas")->AddComponent<Canvas>();
    canvas->referenceResolution = {90, 160};
    RectTransform* faded = UiElement(&canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20});
    faded->GetGameObject().AddComponent<Image>();
    faded->GetGameObject().AddComponent<CanvasGroup>()->alpha = 0.25f;
    // Has the same place and size as the faded one, so only the number of items shows that it was
    // left out.
    RectTransform* hidden = UiElement(&canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20});
    hidden->GetGameObject().AddComponent<Image>()->SetEnabled(false);
    Step();
    collector.Collect(list, {90, 160});
    ASSERT_EQ(list.ui.size(), 1u);
    EXPECT_FLOAT_EQ(std::get<UiRectItem>(list.ui[0]).topColor.a, 0.25f);
}

TEST_F(CollectedComponentsTest, MissingSpriteFallsBackToItsShapeAndIsReportedOnce) {
    auto* canvas = Runtime::CreateObject("Canvas")->AddComponent<Canvas>();
    RectTransform* icon = UiElement(&canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20});
    auto* image = icon->GetGameObject().AddComponent<Image>();
    image->SetSprite("Sprites/NoSuchSprite");
    image->cornerRadius = 10;
    Step();
    collector.Collect(list, {540, 960});
    // Sprites are looked up on each collect, so without a memory of what was reported the warning
    // would come back every frame. Two collects must give one.
    collector.Collect(list, {540, 960});
    ASSERT_EQ(list.ui.size(), 1u);
    EXPECT_GT(std::get<UiRectItem>(list.ui[0]).cornerRadius, 0.0f);
    EXPECT_EQ(log.Count("NoSuchSprite", LogLevel::Warning), 1);
}

// A turned sprite (a scattered puzzle piece) is drawn turned: left half red, right half blue,
// turned a half turn, shows blue on the left.
TEST_F(CollectedComponentsTest, ATurnedSpriteIsDrawnTurned) {
    Testing::ScratchDir scratch{"maplewick_turned_sprite"};
    std::filesystem::create_directories(scratch / "resources" / "Art");
    std::ofstream(scratch / "resources" / "Art" / "Halves.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6" viewBox="0 0 10 6">)"
        << R"(<rect width="5" height="6" fill="#E94F37"/><rect x="5" width="5" height="6" fill="#3FA9F5"/></svg>)";
    Resources::SetContentRoot(scratch.Path());
    auto* canvas = Runtime::CreateObject("Canvas")->AddComponent<Canvas>();
    canvas->referenceResolution = {90, 160};
    RectTransform* icon = UiElement(&canvas->GetGameObject(), {0, 1}, {0, 1}, {40, 24});
    icon->GetGameObject().AddComponent<Image>()->SetSprite("Art/Halves.svg");
    icon->GetTransform().SetEulerAngles({0, 0, 30});
    Step();
    Draw();
    ASSERT_EQ(list.ui.size(), 1u);
    // The sign turns round because the element's angle is given with y upwards, while the drawn
    // item lives on a screen whose y runs downwards.
    EXPECT_NEAR(std::get<UiImageItem>(list.ui[0]).rotation, -30.0f, 1e-3f);
    icon->GetTransform().SetEulerAngles({0, 0, 180});
    Step();
    Draw();
    // These pixels lie in the rectangle of the unturned picture, so it has to turn about its own
    // middle. A half turn about the element's pivot, its top left corner, would carry it off the
    // screen.
    EXPECT_EQ(At(5, 12), Bytes(0x3FA9F5));
    EXPECT_EQ(At(35, 12), Bytes(0xE94F37));
}

TEST_F(CollectedComponentsTest, SvgSpriteIsRasterisedAtItsOnScreenSize) {
    Testing::ScratchDir scratch{"maplewick_svg_sprite"};
    std::filesystem::create_directories(scratch / "resources" / "Art");
    // Left half red, right half blue.
    std::ofstream(scratch / "resources" / "Art" / "Halves.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6" viewBox="0 0 10 6">)"
        << R"(<rect width="5" height="6" fill="#E94F37"/><rect x="5" width="5" height="6" fill="#3FA9F5"/></svg>)";
    Resources::SetContentRoot(scratch.Path());
    auto* canvas = Runtime::CreateObject("Canvas")->AddComponent<Canvas>();
    canvas->referenceResolution = {90, 160};
    // 40 x 24 has the same proportions as the 10 x 6 drawing, so the picture fills the element
    // with no margin.
    RectTransform* icon = UiElement(&canvas->GetGameObject(), {0, 1}, {0, 1}, {40, 24});
    icon->GetGameObject().AddComponent<Image>()->SetSprite("Art/Halves.svg");
    Step();
    Draw();
    ASSERT_EQ(list.ui.size(), 1u);
    // The raster is as large as the element on the screen, which gives one picture pixel for each
    // screen pixel.
    EXPECT_EQ(std::get<UiImageItem>(list.ui[0]).image->Width(), 40);
    EXPECT_EQ(std::get<UiImageItem>(list.ui[0]).image->Height(), 24);
    EXPECT_EQ(At(5, 12), Bytes(0xE94F37));
    EXPECT_EQ(At(35, 12), Bytes(0x3FA9F5));
    // Drawn twice as large, it is rasterised again rather than stretched.
    icon->sizeDelta = {80, 48};
    Step();
    Draw();
    EXPECT_EQ(std::get<UiImageItem>(list.ui[0]).image->Width(), 80);
    EXPECT_EQ(At(75, 40), Bytes(0x3FA9F5));
    // In a square, a sprite that keeps its aspect is letterboxed, centred; one that does not is
    // stretched to fill it.
    icon->sizeDelta = {60, 60};
    Step();
    Draw();
    // A copy, since the next Draw refills the list while this rectangle is still needed for
    // comparison.
    const ScreenRect stretched = std::get<UiImageItem>(list.ui[0]).rect;
    EXPECT_FLOAT_EQ(stretched.h, 60.0f);
    icon->GetGameObject().GetComponent<Image>()->preserveAspect = true;
    Step();
    Draw();
    const ScreenRect fitted = std::get<UiImageItem>(list.ui[0]).rect;
    EXPECT_FLOAT_EQ(fitted.w, 60.0f);
    // The width of 60 is the limit, so the height is 60 x 6 / 10 = 36.
    EXPECT_NEAR(fitted.h, 36.0f, 1.0f);  // the raster rounds its sides to whole pixels
    // Compares the middles: half of the stretched height of 60 is 30. The fitted picture thus
    // covers about rows 12 to 48, which leaves row 5 empty and row 30 filled.
    EXPECT_NEAR(fitted.y + 0.5f * fitted.h, stretched.y + 30.0f, 0.01f);
    EXPECT_NE(At(30, 5), Bytes(0xE94F37));  // above the fitted picture
    EXPECT_EQ(At(10, 30), Bytes(0xE94F37));
    // Done while the scratch folder is still in scope, so that the global root does not go on
    // naming it.
    Resources::SetContentRoot({});
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

class DrawnListTest : public Testing::EngineTest {
protected:
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const DrawEntry& e : Runtime::Drawables()) names.push_back(e.component->GetGameObject().Name());
        return names;
    }
    GameObject* Object(const char* name, GameObject* parent = nullptr) {
        GameObject* go = Runtime::CreateObject(name);
        if (parent) go->GetTransform().SetParent(&parent->GetTransform(), false);
        return go;
    }
};

// Collect walks only what draws: renderers join when enabled and shown, leave with a hidden
// parent, a disable or a destroy, and always come back in creation order, which is the order of
// items at equal depth on screen.
TEST_F(DrawnListTest, RenderersJoinAndLeaveWithTheirStateInCreationOrder) {
    GameObject* mesh = Object("mesh");
    mesh->AddComponent<MeshRenderer>();
    GameObject* parent = Object("parent");
    GameObject* line = Object("line", parent);
    auto* lineRenderer = line->AddComponent<LineRenderer>();
    GameObject* grandchild = Object("particles", line);
    grandchild->AddComponent<ParticleEffect>();
    GameObject* square = Object("square");
    square->AddComponent<SquareDrawable>(glm::vec4(1));
    Object("plain")->AddComponent<Camera>();  // draws nothing
    EXPECT_EQ(Listed(), (std::vector<std::string>{"mesh", "line", "particles", "square"}));

    parent->SetActive(false);  // the whole subtree leaves
    EXPECT_EQ(Listed(), (std::vector<std::string>{"mesh", "square"}));
    lineRenderer->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"mesh", "particles", "square"}));
    GameObject* later = Object("later");
    later->AddComponent<MeshRenderer>();
    lineRenderer->SetEnabled(true);  // back in its place, before what was made after it
    EXPECT_EQ(Listed(), (std::vector<std::string>{"mesh", "line", "particles", "square", "later"}));

    Runtime::Destroy(mesh);
    Runtime::Destroy(grandchild->GetComponent<ParticleEffect>());
    EXPECT_EQ(Listed().size(), 5u);  // destroys happen at the end of the frame
    Step();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"line", "square", "later"}));
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// The collector keeps a mesh's bounds while the mesh stays as it was: a mesh rebuilt from far
// away into the view, moved in place and touched, or given a new filter, is seen at once.
TEST_F(CollectedComponentsTest, ARebuiltOrRefilteredMeshIsCulledByItsNewShape) {
    MainCamera({0, 0, -10});
    MeshRenderer* r = Square({0, 0, 0}, std::make_shared<Material>("Soil", Color::FromHex(0x8A5A3B)));
    Mesh& mesh = *r->GetGameObject().GetComponent<MeshFilter>()->GetMesh();
    mesh.Clear();
    mesh.vertices = {{40, 40, 0}, {42, 40, 0}, {42, 42, 0}, {40, 42, 0}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    Step();
    collector.Collect(list, {90, 160});
    EXPECT_EQ(list.world.size(), 0u);

    mesh.Clear();  // rebuilt where the camera looks
    mesh.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    collector.Collect(list, {90, 160});
    EXPECT_EQ(list.world.size(), 1u);

    // The filter goes; a new one with a mesh out of view takes its place.
    Runtime::Destroy(r->GetGameObject().GetComponent<MeshFilter>());
    Step();
    collector.Collect(list, {90, 160});
    EXPECT_EQ(list.world.size(), 0u);
    auto far = std::make_shared<Mesh>();
    far->vertices = {{40, 40, 0}, {42, 40, 0}, {42, 42, 0}};
    far->triangles = {0, 1, 2};
    r->GetGameObject().AddComponent<MeshFilter>()->SetMesh(far);
    collector.Collect(list, {90, 160});
    EXPECT_EQ(list.world.size(), 0u);
    far->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}};  // moved in place into view, and said so
    far->Touch();
    collector.Collect(list, {90, 160});
    EXPECT_EQ(list.world.size(), 1u);
}

// What the collector made of a mesh on screen is kept between frames; any change that alters
// the picture (its material, its pose or a parent's, its vertex colours, a liquid's level) must
// show in the very next collect.
TEST_F(CollectedComponentsTest, AKeptMeshShowsEveryChangeAtTheNextCollect) {
    struct Case {
        const char* name;
        std::function<void(MeshRenderer&, Material&, GameObject& parent)> change;
        std::function<void(const MeshItem&)> check;
    };
    const std::vector<Case> cases = {
        {"material colour", [](MeshRenderer&, Material& m, GameObject&) { m.SetColor(Color::FromHex(0x2ECC71)); },
         [](const MeshItem& item) { EXPECT_EQ(item.colors[0], ColorFromHex(0x2ECC71)); }},
        {"own position",
         [](MeshRenderer& r, Material&, GameObject&) {
             r.GetTransform().SetPosition({0.5f, 0, 0});
         },
         [](const MeshItem& item) { EXPECT_FLOAT_EQ(item.transform[3][0], 0.5f); }},
        {"parent position",
         [](MeshRenderer&, Material&, GameObject& parent) {
             parent.GetTransform().SetPosition({0, 0.25f, 0});
         },
         [](const MeshItem& item) { EXPECT_FLOAT_EQ(item.transform[3][1], 0.25f); }},
        {"vertex colours",
         [](MeshRenderer& r, Material&, GameObject&) {
             Mesh& mesh = *r.GetGameObject().GetComponent<MeshFilter>()->GetMesh();
             mesh.colors.assign(4, Color{0.5f, 0.5f, 0.5f, 1});
             mesh.Touch();
         },
         [](const MeshItem& item) { EXPECT_NEAR(item.colors[0].r, 0.5f * 0x8A / 255.0f, 1e-5f); }},
        {"liquid level", [](MeshRenderer&, Material& m, GameObject&) { m.SetFloat("_Height", 0.5f); },
         [](const MeshItem& item) {
             float top = -1.0f;
             for (std::uint32_t i : item.indices) top = std::max(top, item.positions[i].y);
             EXPECT_NEAR(top, 0.0f, 1e-5f);  // filled to half of y -1..1
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        auto material = std::make_shared<Material>("Soil", Color::FromHex(0x8A5A3B));
        material->SetFloat("_Height", 1.0f);
        GameObject* parent = Runtime::CreateObject("Parent");
        MeshRenderer* r = Square({0, 0, 0}, material);
        r->GetTransform().SetParent(&parent->GetTransform(), false);
        Step();
        for (int frame = 0; frame < 2; ++frame) collector.Collect(list, {90, 160});  // kept from here
        ASSERT_EQ(list.world.size(), 1u);
        EXPECT_EQ(MeshOf(list.world[0])->colors[0], ColorFromHex(0x8A5A3B));
        c.change(*r, *material, *parent);
        collector.Collect(list, {90, 160});
        ASSERT_EQ(list.world.size(), 1u);
        c.check(*MeshOf(list.world[0]));
    }
}

TEST(MaterialStampTest, EveryChangeAndEveryCopyTakesANewStamp) {
    Material m("Soil", Color::FromHex(0x8A5A3B));
    std::vector<std::uint64_t> seen = {m.Stamp()};
    m.SetColor(Color::FromHex(0x111111));
    seen.push_back(m.Stamp());
    m.SetColor("_BaseColor", Color::FromHex(0x222222));
    seen.push_back(m.Stamp());
    m.SetFloat("_Height", 0.5f);
    seen.push_back(m.Stamp());
    const auto clone = m.Clone();
    seen.push_back(clone->Stamp());
    Material assigned;
    assigned = m;
    seen.push_back(assigned.Stamp());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

// Renderers enabled again out of turn are merged back into creation order, also when the list
// closes its gaps between that join and the next collect (many disabled at once).
TEST_F(DrawnListTest, OutOfTurnJoinsStayInCreationOrderAcrossClosedGaps) {
    std::vector<MeshRenderer*> renderers;
    std::vector<std::string> names;
    for (int i = 0; i < 200; ++i) {
        names.push_back("m" + std::to_string(i));
        renderers.push_back(Object(names.back().c_str())->AddComponent<MeshRenderer>());
    }
    EXPECT_EQ(Listed(), names);
    auto enable = [&](int from, int to, bool on) {
        for (int i = from; i < to; ++i) renderers[static_cast<std::size_t>(i)]->SetEnabled(on);
    };
    enable(0, 70, false);
    renderers[5]->SetEnabled(true);  // out of turn
    enable(100, 140, false);
    Object("late")->AddComponent<MeshRenderer>();  // this join closes the gaps before the list is read
    enable(0, 70, true);                           // more out of turn, after the gaps were closed
    enable(100, 140, true);
    names.push_back("late");
    EXPECT_EQ(Listed(), names);
}

// The ground band below the horizon comes from the first backdrop made that is shown: one on a
// hidden object is passed over, and one destroyed is gone at the end of its frame.
TEST_F(CollectedComponentsTest, TheGroundBandFollowsTheFirstShownBackdrop) {
    auto groundOf = [&]() -> std::optional<glm::vec4> {
        collector.Collect(list, {90, 160});
        for (const UiItem& item : list.backdrop)
            if (const auto* band = std::get_if<UiRectItem>(&item); band && band->rect.y > 0.0f) return band->topColor;
        return std::nullopt;
    };
    GameObject* first = Runtime::CreateObject("First");
    first->AddComponent<Backdrop>(2.0f, Color::FromHex(0x112233));
    GameObject* second = Runtime::CreateObject("Second");
    second->AddComponent<Backdrop>(2.0f, Color::FromHex(0x445566));
    Step();
    EXPECT_EQ(groundOf(), ColorFromHex(0x112233));
    first->SetActive(false);
    EXPECT_EQ(groundOf(), ColorFromHex(0x445566));
    first->SetActive(true);
    Runtime::Destroy(first);
    Step();
    EXPECT_EQ(groundOf(), ColorFromHex(0x445566));
    Runtime::Destroy(second);
    Step();
    EXPECT_EQ(groundOf(), std::nullopt);
}

}  // namespace
}  // namespace Engine

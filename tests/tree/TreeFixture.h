/*
 * Gives tree tests a live tree manager and coin counter without building a full level. SetUp
 * creates both and points the played level at the tree; a test then hangs parts under it with
 * AddPart or AddHeldBranch and reads their look back through ColorOf and Scale. Each part gets its
 * own material, so recolouring one leaves the others alone.
 */
#pragma once
// A tree built piece by piece in the test scene: the tree manager, then parts with their own
// renderers (and, for branches, physics bodies) added under it.
#include <memory>
#include <string>

#include "GameHarness.h"
#include "CoinCounter.h"
#include "platform/BoxCollider.h"
#include "platform/MeshRenderer.h"
#include "platform/Rigidbody.h"
#include "tree/Branch.h"
#include "tree/Leaf.h"
#include "tree/TreeManager.h"

namespace Testing {

class TreeTest : public GameTest {
protected:
    using TreeManager = Orvane::Maplewick::GameManagement::TreeManager;

    void SetUp() override {
        GameTest::SetUp();
        BuildCoinCounter();
        Engine::GameObject* obj = Engine::Runtime::CreateObject("Tree");
        // Initialisation waits for EndBatch, by which time the level already refers to this tree.
        Engine::Runtime::BeginBatch();
        tree = obj->AddComponent<TreeManager>();
        Testing::PlayedLevel().tree.Set(tree);
        Engine::Runtime::EndBatch();
    }

    /// A part on its own object under the tree, with a renderer whose colours start white.
    template <class T>
    T* AddPart(const std::string& name, bool active = true) {
        Engine::GameObject* obj = Engine::Runtime::CreateObject(name);
        obj->GetTransform().SetParent(&tree->GetTransform(), false);
        auto material = std::make_shared<Engine::Material>(name);
        // Both colour properties are set, so a test can read either one and see a change from
        // white.
        material->SetColor("_BaseColor", Engine::Color{1, 1, 1, 1});
        material->SetColor("_Color", Engine::Color{1, 1, 1, 1});
        obj->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
        T* part = nullptr;
        // Parts whose constructor takes the level receive it and the others are built without
        // arguments. The choice is made at compile time, so the call that does not fit T is never
        // compiled.
        if constexpr (std::is_constructible_v<T, CoreFramework::LevelContext&>)
            part = obj->AddComponent<T>(Testing::PlayedLevel());
        else
            part = obj->AddComponent<T>();
        // Comes last, so the renderer and the part are added before the object can be switched
        // off.
        obj->SetActive(active);
        return part;
    }

    /// A branch held in place the way the model holds it: kinematic and frozen.
    Orvane::Maplewick::TreeComponent::Branch* AddHeldBranch(const std::string& name, bool isBush = false) {
        Engine::GameObject* obj = Engine::Runtime::CreateObject(name);
        obj->GetTransform().SetParent(&tree->GetTransform(), false);
        obj->GetTransform().SetLocalPosition({0, 5, 0});
        auto material = std::make_shared<Engine::Material>(name);
        material->SetColor("_BaseColor", Engine::Color{1, 1, 1, 1});
        material->SetColor("_Color", Engine::Color{1, 1, 1, 1});
        // The branch must find its renderer, frozen body, collider and isBush value in place when
        // it initialises; without the batch, isBush would be set too late.
        Engine::Runtime::BeginBatch();
        obj->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
        auto* body = obj->AddComponent<Engine::Rigidbody>();
        body->SetBodyType(Engine::BodyType::Kinematic);
        body->SetConstraints(Engine::FreezeAll);
        obj->AddComponent<Engine::BoxCollider>()->SetSize({0.2f, 1.0f, 0.2f});
        auto* branch = obj->AddComponent<Orvane::Maplewick::TreeComponent::Branch>(Testing::PlayedLevel());
        branch->isBush = isBush;
        Engine::Runtime::EndBatch();
        return branch;
    }

    // An empty property name reads the material's default colour. The part needs a MeshRenderer on
    // its own object, as both helpers above provide, because the pointer is used unchecked.
    static Engine::Color ColorOf(Engine::Component* part, const std::string& property) {
        auto* r = part->GetGameObject().GetComponent<Engine::MeshRenderer>();
        return property.empty() ? r->SharedMaterial()->GetColor() : r->SharedMaterial()->GetColor(property);
    }
    // Reads x alone, which stands for the whole scale only while a part is scaled evenly.
    static float Scale(Engine::Component* c) { return c->GetTransform().LocalScale().x; }

    void BuildCoinCounter() {
        CoinCounter c = CoinCounter::Build(Engine::Runtime::ActiveScene());
        wallet = c.wallet;
        counter = c.counter;
        coinIcon = c.icon;
    }

    // These point to components owned by the scene; the fixture does not delete them.
    TreeManager* tree = nullptr;
    CoreFramework::CoinManager* wallet = nullptr;
    CoreFramework::CoinUI* counter = nullptr;
    Engine::Image* coinIcon = nullptr;
};

}  // namespace Testing

/*
 * Puts the brain on the spine's main camera and creates a virtual camera with its controller for
 * each camera definition. The main camera and the context must already exist, as both are
 * dereferenced unchecked.
 */
#include "levels/CameraRigStep.h"

#include <cmath>

#include "platform/CameraBrain.h"
#include "platform/VirtualCamera.h"

namespace Orvane::Maplewick::Levels {

CameraRigHandles CameraRigStep::Build(Engine::Scene& scene, const LevelDefinition& level, const SpineHandles& spine) {
    CameraRigHandles rig;
    Engine::GameObject* main = spine.mainCamera;
    main->AddComponent<Engine::CameraBrain>()->SetDefaultBlendTime(level.camera.defaultBlendTime);
    for (const auto& def : level.camera.cameras) {
        Engine::GameObject* obj = scene.CreateObject("CM " + std::to_string(static_cast<int>(def.code)));
        obj->GetTransform().SetPosition(def.position);
        auto* vcam = obj->AddComponent<Engine::VirtualCamera>();
        // The floor keeps a camera at z 0 from dividing by zero below.
        float distance = std::max(0.5f, std::abs(def.position.z));
        // Makes viewHeight fill the view at z 0: height 10 from distance 10 gives about 53
        // degrees.
        vcam->SetFieldOfView(glm::degrees(2.0f * std::atan(def.viewHeight * 0.5f / distance)));
        vcam->SetPriority(def.priority);
        auto* controller =
            obj->AddComponent<CameraController>(*spine.context, def.code, def.priority, level.camera.shakeRestGain);
        if (def.code == Levels::CameraCode::Main) main->GetTransform().SetPosition(def.position);
        rig.cameras.push_back(controller);
    }
    return rig;
}

}  // namespace Orvane::Maplewick::Levels

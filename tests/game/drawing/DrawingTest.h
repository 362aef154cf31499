/*
 * Builds the scene that drawing tests run in and gives them helpers to draw strokes and read the
 * result. The constructor sets up storage, image codec, component types, layers and screen before
 * it creates the camera and the line controller, because loading and placing depend on them. A
 * test then feeds the scripted finger, steps frames and looks at the living lines, their renderers
 * and colliders, or the hints in the log. The destructor takes the scene down before the services
 * under it.
 */
#pragma once
// A game scene for drawing: a 1280x720 screen, a still camera of size 10 at the origin, the line controller
// with the shipped road materials, the game's layers and documents, stored data, and a scripted finger.
#include "engine/app/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "game/startup/GameComponents.h"
#include "game/core/settings/GameLayers.h"
#include "game/drawing/LineDrawController.h"
#include "game/drawing/StrokeScript.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace velmora_test {

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        engine::Prefs::Open(dataDir.path());
        engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());  // sizes, not pixels
        engine::RegisterEngineComponents();
        velmora::RegisterGameComponents();
        velmora::DefineGameLayers();
        engine::Screen::SetSize(1280, 720);
        engine::Resources::SetRoot(ResourceDir());
        engine::UseSceneDocuments(*engine);

        engine::GameObject* view = engine::GameObject::Create("Main Camera");
        view->tag = "MainCamera";
        view->transform().SetPosition({0, 0, -10});
        camera = view->AddComponent<engine::Camera>();
        camera->orthographicSize = 10;

        engine::GameObject* holder = engine::GameObject::Create("LineDrawController");
        holder->tag = "LineDrawController";
        lines = holder->AddComponent<velmora::LineDrawController>();
        // The order must follow the map types: with Mars selected a line takes entry 1, with
        // StoneAge entry 2.
        for (const char* map : {"RoadEarth", "RoadMars", "RoadStoneAge", "RoadEndless"})
            lines->roadMaterials.push_back(engine::Resources::Load<engine::Material>(std::string("Materials/") + map));
        lines->roadPhysicsMaterial = engine::Resources::Load<engine::PhysicsMaterial2D>("PhysicsMaterials/Road");
        Step(1);
    }
    ~DrawingTest() override {
        engine.reset();
        engine::Prefs::Close();
        engine::ImageCodec::Install(nullptr);
    }

    // Draws through the scripted finger and runs until it has lifted.
    void Stroke(const std::vector<engine::Vector2>& world, int frames = 30) {
        velmora::ScriptStroke(Script(), *camera, world, frames);
        // Besides the moving frames there are the press, one held frame and the lift, so a stroke
        // of 20 takes 23 steps.
        Step(frames + 3);
    }
    engine::Vector2 ScreenOf(engine::Vector2 world) const { return camera->WorldToScreenPoint(world).xy(); }

    // Lines still alive, oldest first.
    std::vector<engine::GameObject*> Lines() const {
        // The controller's list can still hold references to destroyed lines, which test as false.
        std::vector<engine::GameObject*> alive;
        for (const auto& line : lines->lineList)
            if (line) alive.push_back(line.Get());
        return alive;
    }
    static engine::LineRenderer* RendererOf(engine::GameObject* line) {
        return line->GetComponent<engine::LineRenderer>();
    }
    static engine::EdgeCollider2D* ColliderOf(engine::GameObject* line) {
        // True also finds a collider that is inactive, as after a tap, which leaves a line without
        // a shape.
        return line->GetComponentInChildren<engine::EdgeCollider2D>(true);
    }
    int HintCount(const std::string& key) const {
        int count = 0;
        // Counts from the start of the test, so a repeated hint raises the number and a suppressed
        // one leaves it.
        for (const auto& entry : log.Entries())
            if (entry.message == "Hint message: " + key) ++count;
        return count;
    }

    engine::Camera* camera = nullptr;
    velmora::LineDrawController* lines = nullptr;
};

}  // namespace velmora_test

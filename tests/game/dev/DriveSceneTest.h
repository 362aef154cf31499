#pragma once
// The test ground as the game scene lays it out: a portrait screen, a camera that follows the car, the line
// controller with the shipped road looks, the heads-up targets pickups fly to, and the chosen car at the
// start, with the autoplayer drawing for it.
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "game/dev/Autoplayer.h"
#include "game/drawing/LineDrawController.h"
#include "game/camera/FollowTarget.h"
#include "tests/game/vehicle/VehicleTest.h"

#include <string>

namespace dev_test {

using namespace vehicle_test;

class DriveSceneTest : public VehicleTest {
protected:
    static constexpr float kFinishX = 140;  // the test ground's finish flag

    // On the test ground, or with `flat` on level ground only.
    void BuildScene(const std::string& carName, bool flat = false) {
        engine::Screen::SetSize(720, 1280);
        if (flat) Ground({{-20, 0}, {400, 0}});
        else engine::Instantiate("Prefabs/TestGround");
        GameObject* view = GameObject::Create("Main Camera");
        view->tag = "MainCamera";
        view->transform().SetPosition({4, 3, -10});
        view->AddComponent<engine::Camera>()->orthographicSize = 9;
        view->AddComponent<FollowTarget>();
        for (auto [tag, x] : {std::pair{VelmoraConstants::TAG_COIN_TARGET, -3.0f}, {VelmoraConstants::TAG_FUEL_TARGET, 3.0f}}) {
            GameObject* target = GameObject::Create(tag);
            target->tag = tag;
            target->transform().SetParent(&view->transform(), false);
            target->transform().SetLocalPosition({x, 8, 10});
        }
        GameObject* holder = GameObject::Create("LineDrawController");
        holder->tag = VelmoraConstants::TAG_LINE_DRAW_CONTROLLER;
        lines = holder->AddComponent<LineDrawController>();
        for (const char* map : {"RoadEarth", "RoadMars", "RoadStoneAge", "RoadEndless"})
            lines->roadMaterials.push_back(engine::Resources::Load<engine::Material>(std::string("Materials/") + map));
        lines->roadPhysicsMaterial = engine::Resources::Load<engine::PhysicsMaterial2D>("PhysicsMaterials/Road");
        car = MakeCar(carName, {0, 1.2f, 0});
    }
    void StartAutoplayer() { autoplayer = GameObject::Create("Autoplayer")->AddComponent<Autoplayer>(); }

    LineDrawController* lines = nullptr;
    CarController* car = nullptr;
    Autoplayer* autoplayer = nullptr;
};

}  // namespace dev_test

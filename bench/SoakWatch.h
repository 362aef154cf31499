#pragma once
// What the soaks watch over a long autoplayed run: non-finite car bodies, a body that passed through the
// road it stood on, resident memory after the first simulated minute and since, and the objects alive as
// each drive starts against the first drive of the same course (a drive that leaves objects behind shows
// as growth).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/core/Layers.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/vehicle/CarController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace velmora_bench {

inline double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The scene's car, found by its tag and remembered until the drive is over.
class SceneCar {
public:
    velmora::CarController* Get(engine::Engine& e) {
        if (!car)
            if (engine::GameObject* tagged = e.FindWithTag(velmora::VelmoraConstants::TAG_CAR))
                car = tagged->GetComponent<velmora::CarController>();
        return car.Get();
    }
    void Forget() { car = {}; }

private:
    engine::Ref<velmora::CarController> car;
};

class SoakWatch {
public:
    static constexpr int64_t kMinute = 60 * 60;  // frames

    // Once a frame with the car on the course.
    void CheckCar(const velmora::CarController& car) {
        stoodOn.resize(car.rigidBodyList.size());
        for (size_t i = 0; i < car.rigidBodyList.size(); ++i) {
            engine::Rigidbody2D* b = car.rigidBodyList[i].Get();
            if (!b) continue;
            engine::Vector2 p = b->position(), v = b->velocity();
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(v.x) || !std::isfinite(v.y)) {
                ++nans;
                continue;
            }
            if (ThroughTheRoad(p, stoodOn[i])) ++belowRoad;
        }
    }
    // As a drive starts: the objects alive then, against the course's first drive.
    void DriveStarted(engine::Engine& e, int course) {
        int64_t objects = LiveObjects(e);
        if (std::getenv("VELMORA_SOAK_TRACE")) std::fprintf(stderr, "course %d: %lld objects\n", course, (long long)objects);
        auto [first, isFirst] = objectsAtStart.try_emplace(course, objects);
        if (!isFirst) objectsGrowth = std::max(objectsGrowth, objects - first->second);
        std::fill(stoodOn.begin(), stoodOn.end(), engine::Ref<engine::Collider2D>{});
    }
    void EveryFrame(engine::Engine& e, int64_t frame) {
        if (frame % kMinute != 0) return;
        double rss = ResidentMegabytes();
        if (frame == kMinute) rssAfterFirstMinute = rss;
        rssMax = std::max(rssMax, rss);
        maxObjects = std::max(maxObjects, LiveObjects(e));
    }
    void Report(benchmark::State& state) const {
        state.counters["rss_1min_MB"] = rssAfterFirstMinute;
        state.counters["rss_growth_MB"] = rssMax - rssAfterFirstMinute;
        state.counters["nans"] = double(nans);
        state.counters["below_ground"] = double(belowRoad);
        state.counters["max_objects"] = double(maxObjects);
        state.counters["objects_growth"] = double(objectsGrowth);
    }

    int64_t nans = 0, belowRoad = 0, maxObjects = 0, objectsGrowth = 0;
    double rssAfterFirstMinute = 0, rssMax = 0;

private:
    static int64_t LiveObjects(engine::Engine& e) {
        int64_t objects = 0;
        e.VisitAll(true, [&](const engine::GameObject&) {
            ++objects;
            return true;
        });
        return objects;
    }
    // A body standing on a road piece (within a unit above it) that is next found under that same piece
    // (within a unit below it) went through it between two frames.
    static bool ThroughTheRoad(engine::Vector2 p, engine::Ref<engine::Collider2D>& stood) {
        static const uint32_t road = 1u << std::max(0, engine::Layers::NameToLayer(velmora::VelmoraConstants::LAYER_ROAD));
        bool through = false;
        if (engine::Collider2D* before = stood.Get())
            if (engine::RaycastHit2D above = engine::Physics2D::Raycast(p, {0, 1}, 1, road); above && above.collider == before)
                through = true;
        engine::RaycastHit2D below = engine::Physics2D::Raycast(p, {0, -1}, 1, road);
        stood = below ? engine::Ref<engine::Collider2D>(below.collider) : engine::Ref<engine::Collider2D>{};
        return through;
    }

    std::vector<engine::Ref<engine::Collider2D>> stoodOn;  // per car body: the road piece under it last frame
    std::map<int, int64_t> objectsAtStart;
};

}  // namespace velmora_bench

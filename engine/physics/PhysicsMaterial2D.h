#pragma once
// Friction and bounciness, shared by reference: every collider holding the material follows a change to it
// from the next physics step on. Documents name one by path ("PhysicsMaterials/Road" ->
// { "friction": 0.8, "bounciness": 0 }).
#include "engine/assets/Resources.h"

#include <memory>
#include <span>
#include <string>

namespace engine {

template <class T> class FieldTable;

struct PhysicsMaterial2D : Asset {
    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(std::string name, float friction, float bounciness)
        : name(std::move(name)), friction(friction), bounciness(bounciness) {}

    std::string name;
    float friction = 0.4f;
    float bounciness = 0;

    static void Fields(FieldTable<PhysicsMaterial2D>& t);
    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<PhysicsMaterial2D> LoadFile(const std::filesystem::path& file);
};

using PhysicsMaterialRef = std::shared_ptr<PhysicsMaterial2D>;

// Registers the physics components for documents.
void RegisterPhysicsTypes();

}  // namespace engine

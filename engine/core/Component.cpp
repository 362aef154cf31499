/*
 * Ties a component to its owner and the engine, and keeps the per-class counts behind scene-wide
 * searches. Most calls forward through the owner without checking it, so they need an attached
 * component.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace engine {

Component::~Component() {
    if (owner) LiveComponents::Remove(*this);
}

void LiveComponents::Add(Component& c) {
    uint32_t n = c.typeNumber();
    // Both arrays grow together, so one class number indexes either. Numbers start at 1 and slot 0
    // stays unused.
    if (n >= count.size()) count.resize(n + 1, 0), sample.resize(n + 1, nullptr);
    ++count[n];
    sample[n] = &c;
}

// The class number was learnt when the component was added: the class is no longer whole here.
void LiveComponents::Remove(Component& c) {
    uint32_t n = c.typeNumber_;
    if (n >= count.size() || count[n] == 0) return;
    --count[n];
    // Only the latest component is remembered, so the sample can be null while the count is above
    // zero. MayHold then answers true for a class it has not learnt yet.
    if (sample[n] == &c) sample[n] = nullptr;
}

uint32_t Component::LearnTypeNumber() const {
    static std::unordered_map<std::type_index, uint32_t> numbers;
    // The size is read before the insertion, so the first class gets 1 and the second 2, and a
    // known class keeps its number. Zero stays free to mean "not learnt".
    return typeNumber_ = numbers.try_emplace(typeid(*this), uint32_t(numbers.size() + 1)).first->second;
}

Transform& Component::transform() const { return owner->transform(); }
const std::string& Component::name() const { return owner->name; }
const std::string& Component::tag() const { return owner->tag; }
bool Component::CompareTag(std::string_view t) const { return owner->tag == t; }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The new flag must be stored first, because RefreshActivation reads it and may run OnEnable
    // or OnDisable before returning.
    owner->engine().RefreshActivation(*this);
}

// Also reached when an override calls the base version, which ends its calls in the same way.
void Component::Update() { owner->engine().SkipHook(*this, Hook::Update); }
void Component::LateUpdate() { owner->engine().SkipHook(*this, Hook::LateUpdate); }
void Component::FixedUpdate() { owner->engine().SkipHook(*this, Hook::FixedUpdate); }

RoutineHandle Component::StartRoutine(Routine routine, std::source_location where) {
    if (!owner->activeInHierarchy() || destroying) {
        Log::Error("Routine ({}:{}) could not start: '{}' is inactive", where.file_name(), where.line(), owner->name);
        return {};
    }
    // The routine is filed under the component's id key, the same key StopAllRoutines and the
    // engine use to stop it.
    return owner->engine().routines().Start(std::move(routine), id().Key(), where);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) owner->engine().routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() { owner->engine().routines().StopOwner(id().Key()); }

}  // namespace engine

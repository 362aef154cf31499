#pragma once
// A piece of behaviour attached to a game object. The engine calls its hooks; overriding one is all it
// takes to receive it.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <source_location>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Collision2D;

enum class Hook : uint8_t { Update, LateUpdate, FixedUpdate, Count };

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return activeAndEnabled; }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;
    // A small number per component class, handed out on first use (see ComponentCast).
    uint32_t typeNumber() const { return typeNumber_ ? typeNumber_ : LearnTypeNumber(); }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Routines run while the object is active; deactivating or destroying it stops them.
    RoutineHandle StartRoutine(Routine routine, std::source_location where = std::source_location::current());
    void StopRoutine(RoutineHandle& handle);  // clears the handle; safe on an empty or finished one
    void StopAllRoutines();

    // Hooks. The base versions of the per-frame ones take the component off that frame list for good.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationLowMemory() {}

protected:
    Component() = default;

private:
    friend class Engine;
    friend class GameObject;
    friend class Lifecycle;
    friend struct LiveComponents;
    uint32_t LearnTypeNumber() const;
    GameObject* owner = nullptr;
    mutable uint32_t typeNumber_ = 0;
    bool enabled_ = true;
    bool awoken = false;
    bool started = false;
    bool activeAndEnabled = false;
    bool destroying = false;
    bool deferred = false;           // attached by a loader: no hooks until the document is complete
    uint8_t skippedHooks = 0;        // hooks found not overridden
    int listSlot[int(Hook::Count)] = {-1, -1, -1};
};

// Whether each component class converts to T, by class number: 1 it does, -1 it does not, 0 not asked yet.
template <class T> struct ComponentConversions {
    static inline std::vector<int8_t> known;  // constant-initialised: no guard on the fast path
    [[gnu::noinline]] static int8_t Learn(Component& c, uint32_t n) {
        if (n >= known.size()) known.resize(n + 1, 0);
        return known[n] = dynamic_cast<T*>(&c) ? 1 : -1;
    }
};

// How many components of each class number are attached now, and the latest of them: a scene-wide search
// for a T can tell at once that nothing attached is one, without walking the scene.
struct LiveComponents {
    static inline std::vector<uint32_t> count;      // by class number
    static inline std::vector<Component*> sample;   // an attached component of that class, or null
    static void Add(Component& c);
    static void Remove(Component& c);
    template <class T> static bool MayHold();       // false: no attached component is a T
};

template <class T> bool LiveComponents::MayHold() {
    using Known = ComponentConversions<T>;
    for (uint32_t n = 1; n < count.size(); ++n) {
        if (count[n] == 0) continue;
        int8_t converts = n < Known::known.size() ? Known::known[n] : 0;
        if (converts == 0) {
            if (!sample[n] || sample[n]->destroying) return true;  // asked only of a whole component
            converts = Known::Learn(*sample[n], n);
        }
        if (converts > 0) return true;
    }
    return false;
}

// The component as a T, or null: the one way the engine asks "is this a T". Whether a class converts to T
// is learnt once per class with a dynamic_cast and remembered by class number, so look-ups that scan an
// object's components compare numbers, and cast only what is known to match.
template <class T> T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    using Known = ComponentConversions<T>;
    const uint32_t n = c->typeNumber();
    int8_t converts = n < Known::known.size() ? Known::known[n] : 0;
    if (converts == 0) converts = Known::Learn(*c, n);
    if (converts < 0) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
    else return dynamic_cast<T*>(c);  // an interface beside Component
}
template <class T> const T* ComponentCast(const Component* c) { return ComponentCast<const T>(const_cast<Component*>(c)); }

}  // namespace engine

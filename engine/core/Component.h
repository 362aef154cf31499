#pragma once
// A piece of behaviour attached to a game object. The engine calls its hooks; overriding one is all it
// takes to receive it.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <source_location>
#include <string>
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
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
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
    GameObject* owner = nullptr;
    bool enabled_ = true;
    bool awoken = false;
    bool started = false;
    bool activeAndEnabled = false;
    bool destroying = false;
    bool deferred = false;           // attached by a loader: no hooks until the document is complete
    uint8_t skippedHooks = 0;        // hooks found not overridden
    int listSlot[int(Hook::Count)] = {-1, -1, -1};
};

}  // namespace engine

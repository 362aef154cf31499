#pragma once
// A reference that reads as missing once its target is destroyed (or recycled by a pool).
#include "engine/core/Object.h"
#include "engine/core/ObjectId.h"

#include <type_traits>

namespace engine {

Object* ResolveObject(ObjectId id);  // through the running engine's registry
ObjectId IdOf(const Object* object);

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target) : id(IdOf(target)) {}  // NOLINT: taking a reference to a live object is the common case
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : id(other.Id()) {}  // NOLINT

    T* Get() const {
        if (!id) return nullptr;
        return static_cast<T*>(ResolveObject(id));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return id == o.id; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    ObjectId Id() const { return id; }
    ObjectId& IdSlot() { return id; }  // for document loaders that resolve references late
    void Reset() { id = {}; }
    // A reference made from an id; the caller vouches that the id names a T.
    static Ref FromId(ObjectId id) {
        Ref r;
        r.id = id;
        return r;
    }

private:
    ObjectId id;
};

}  // namespace engine

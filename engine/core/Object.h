#pragma once
// Base of everything a Ref<T> can point at: game objects and components.
#include "engine/core/ObjectId.h"

#include <string>

namespace engine {

class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // The type's short name for logs and documents ("CarController").
    virtual std::string TypeName() const;

protected:
    Object() = default;

private:
    friend class Engine;
    ObjectId id_;
};

std::string ShortTypeName(const std::type_info& type);

}  // namespace engine

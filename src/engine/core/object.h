#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

/// The shared cell that every `Ref` to one object reads; the object clears it when it is destroyed.
struct Lifetime {
    Object* target = nullptr;
};

/// Base of everything a `Ref` can point at: scene objects, components and assets.
class Object {
public:
    Object()
        : _lifetime(std::make_shared<Lifetime>(Lifetime{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _lifetime->target = nullptr; }

    [[nodiscard]] const std::shared_ptr<Lifetime>& GetLifetime() const { return _lifetime; }

private:
    std::shared_ptr<Lifetime> _lifetime;
};

} // namespace engine

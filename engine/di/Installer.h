#pragma once

namespace engine::di {

class Container;

// Tells a container what it can hand out. The container's owner runs each
// installer once, when it sets up the context the installer belongs to.
class Installer {
public:
    virtual ~Installer() = default;
    // Adds this installer's bindings to the container.
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine::di

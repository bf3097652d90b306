#pragma once

#include "engine/di/Container.h"

// Put inside the body of a scene object class that has a Construct method: the
// scene then hands the object its collaborators, resolved by type from the
// container, before the object starts.
#define POPPET_INJECTABLE()                                                          \
    void InjectDependencies(::engine::di::Container& container) override { \
        container.Inject(*this);                                                     \
    }

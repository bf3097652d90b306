#pragma once

namespace engine::di {
class Container;
}

namespace app {

// Checks, once the game scene is built, that its container (with the
// project's) binds every service, table, settings record and stand-in the
// game plays with, so that no collaborator a Construct may go without is
// missing by mistake. Throws std::logic_error naming every missing type;
// the application stops its start with that line.
void RequireGameBindings(engine::di::Container& container);

}  // namespace app

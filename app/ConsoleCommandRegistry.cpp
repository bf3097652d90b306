/*
 * Passes commands on to the console and keeps each name once, so that RemoveAll asks for its
 * removal a single time and leaves the list empty for reuse.
 */
#include "app/ConsoleCommandRegistry.h"

#include <algorithm>

namespace app {

void ConsoleCommandRegistry::Add(const std::string& name, const std::string& help, Handler handler) {
    console_->Add(name, help, std::move(handler));
    Remember(name);
}

void ConsoleCommandRegistry::Remember(const std::string& name) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
}

void ConsoleCommandRegistry::RemoveAll() {
    for (const std::string& name : names_) console_->RemoveCommand(name);
    names_.clear();
}

}  // namespace app

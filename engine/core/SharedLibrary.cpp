/*
 * Opens a library with dlopen by the first name that loads and finds its symbols with dlsym,
 * reporting failures as text.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

void* OpenSharedLibrary(std::initializer_list<const char*> fileNames, std::string_view title, std::string& error) {
    for (const char* name : fileNames) {
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return handle;
    }
    // dlerror tells the latest failure, so with several names the reason is that of the last one
    // tried.
    const char* reason = dlerror();
    error = std::string(title) + " cannot be loaded: " + (reason != nullptr ? reason : "not found");
    return nullptr;
}

void* FindSharedSymbol(void* library, const char* name, std::string_view title, std::string& error) {
    void* symbol = dlsym(library, name);
    if (symbol == nullptr && error.empty()) error = std::string(title) + " has no \"" + name + "\"";
    return symbol;
}

}  // namespace engine

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A shared library opened while the game runs, by the first of its file
// names that loads (the versioned name first). Answers its handle, or null
// with "<title> cannot be loaded: <reason>" in error. The library stays
// loaded for the process.
void* OpenSharedLibrary(std::initializer_list<const char*> fileNames, std::string_view title, std::string& error);

// The address of a function of an opened library, or null; the first
// missing name is told in error as "<title> has no "<name>"".
void* FindSharedSymbol(void* library, const char* name, std::string_view title, std::string& error);

// The same, into a function pointer of its own type; false when missing.
template <class F>
bool FindSharedFunction(void* library, const char* name, F& out, std::string_view title, std::string& error) {
    out = reinterpret_cast<F>(FindSharedSymbol(library, name, title, error));
    return out != nullptr;
}

}  // namespace engine

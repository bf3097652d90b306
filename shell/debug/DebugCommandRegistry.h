#pragma once

#include "shell/debug/DebugArgument.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace game {

// Splits a command line into words: blanks separate them, double quotes
// keep blanks inside one word ("a b"), and a backslash inside quotes keeps
// the next character as it is. Nothing for an unclosed quote.
std::optional<std::vector<std::string>> SplitCommandLine(std::string_view line);

// How running a command line went.
enum class DebugCommandOutcome {
    Ran,           // a command ran to its end
    Empty,         // the line held no command
    Unknown,       // no command has that name
    BadArguments,  // no overload takes that many arguments, or one does not read
    Failed,        // the command threw
};

// What a console lists of one registered command.
struct DebugCommandInfo {
    std::string name;
    std::string help;
    // The type of each parameter; empty for a command that takes its words as texts.
    std::vector<std::string> parameterTypes;
    bool takesAnyArguments = false;
};

// The commands of the debug console by name. A name may be registered more
// than once with different numbers of parameters; a line picks the overload
// with as many parameters as it has arguments, or else the one that takes
// any number of words. Typed arguments are read strictly (DebugArgument).
// Every problem is logged as an error and the command is not run.
class DebugCommandRegistry {
public:
    using WordsHandler = std::function<void(const std::vector<std::string>&)>;

    // Registers a command that takes its arguments as texts, any number of them.
    void Add(std::string name, std::string help, WordsHandler handler);

    // Registers a command with typed parameters, e.g.
    //     registry.AddCommand<int, std::string>("loot.add", "Add loots with id.", handler);
    template <class... Args>
    void AddCommand(std::string name, std::string help, std::function<void(Args...)> handler);

    // Removes every overload of a name; false when there was none.
    bool Remove(std::string_view name);

    // Runs one command line, logging what went wrong.
    DebugCommandOutcome Execute(std::string_view line);

    // Every registered overload, in registration order.
    std::vector<DebugCommandInfo> Commands() const;
    // The overloads of one name, in registration order.
    std::vector<DebugCommandInfo> Overloads(std::string_view name) const;
    // The command list as the console's help shows it, one line per overload.
    std::string HelpText() const;

private:
    using Invoker = std::function<bool(const std::vector<std::string>& args, std::string& problem)>;

    struct Overload {
        DebugCommandInfo info;
        Invoker invoke;
    };

    void Register(DebugCommandInfo info, Invoker invoke);
    static std::string Signature(const DebugCommandInfo& info);

    template <class... Args, std::size_t... I>
    static bool InvokeTyped(const std::function<void(Args...)>& handler, const std::vector<std::string>& args,
                            std::string& problem, std::index_sequence<I...>);

    std::vector<Overload> overloads_;
};

template <class... Args>
void DebugCommandRegistry::AddCommand(std::string name, std::string help, std::function<void(Args...)> handler) {
    static_assert((DebugArgumentType<Args> && ...), "every parameter needs a DebugArgument reader");
    DebugCommandInfo info{std::move(name), std::move(help),
                          {std::string(DebugArgument<std::remove_cvref_t<Args>>::TypeName)...}, false};
    Register(std::move(info), [handler = std::move(handler)](const std::vector<std::string>& args,
                                                              std::string& problem) {
        return InvokeTyped(handler, args, problem, std::index_sequence_for<Args...>{});
    });
}

template <class... Args, std::size_t... I>
bool DebugCommandRegistry::InvokeTyped(const std::function<void(Args...)>& handler,
                                       const std::vector<std::string>& args, std::string& problem,
                                       std::index_sequence<I...>) {
    (void)args;
    (void)problem;
    std::tuple<std::optional<std::remove_cvref_t<Args>>...> values{
        DebugArgument<std::remove_cvref_t<Args>>::Parse(args[I])...};
    bool ok = true;
    (
        [&] {
            if (ok && !std::get<I>(values)) {
                ok = false;
                problem = "argument " + std::to_string(I + 1) + " (\"" + args[I] + "\") is not a valid " +
                          std::string(DebugArgument<std::remove_cvref_t<Args>>::TypeName);
            }
        }(),
        ...);
    if (!ok) return false;
    if (handler) handler(*std::get<I>(values)...);
    return true;
}

}  // namespace game

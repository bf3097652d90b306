/*
 * Splits a typed line into words, finds the overload that its name and argument count select, and
 * runs it. Both kinds of command are stored in the same form, a callable that takes the words and
 * can refuse them with a problem text, so Execute need not know whether parameters are typed.
 * Register keeps the overloads of a name distinguishable, and Execute relies on that when it
 * chooses. Listings and help read the same vector, so they follow registration order.
 */
#include "shell/debug/DebugCommandRegistry.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <exception>

namespace game {

std::optional<std::vector<std::string>> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from the length of the word so that an empty pair of quotes still counts: say ""
    // gives two words, the second one empty.
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // A backslash escapes only inside quotes; outside them it is an ordinary character. As
            // the last character of the line it has nothing to escape and is added as it is, but
            // the quote is then still open and the line is refused.
            if (c == '\\' && i + 1 < line.size()) {
                word += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            // A quote does not end the word before it, so a"b c"d becomes the single word ab cd.
            quoted = true;
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has no specified content, so it is cleared before the next word
            // is gathered.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(std::move(word));
    return words;
}

void DebugCommandRegistry::Add(std::string name, std::string help, WordsHandler handler) {
    DebugCommandInfo info{std::move(name), std::move(help), {}, true};
    // A words handler has no way to refuse its arguments, so this reports success once it returns.
    // An empty handler does nothing and still counts as run.
    Register(std::move(info), [handler = std::move(handler)](const std::vector<std::string>& args, std::string&) {
        if (handler) handler(args);
        return true;
    });
}

void DebugCommandRegistry::Register(DebugCommandInfo info, Invoker invoke) {
    if (info.name.empty() || std::any_of(info.name.begin(), info.name.end(), [](char c) {
            return c == ' ' || c == '\t' || c == '"';
        })) {
        engine::log::Error("A debug command cannot be named \"" + info.name + "\"");
        return;
    }
    for (const Overload& existing : overloads_) {
        if (existing.info.name != info.name) continue;
        // Overloads are told apart by argument count alone, so parameter types do not matter:
        // <int> and <string> under one name clash. One overload taking any words may stand beside
        // typed ones. This leaves at most one exact match and one fallback for a line.
        const bool clash = existing.info.takesAnyArguments
                               ? info.takesAnyArguments
                               : !info.takesAnyArguments && existing.info.parameterTypes.size() == info.parameterTypes.size();
        if (clash) {
            engine::log::Error("The debug command \"" + Signature(info) + "\" is already registered; the new one is ignored");
            return;
        }
    }
    overloads_.push_back({std::move(info), std::move(invoke)});
}

bool DebugCommandRegistry::Remove(std::string_view name) {
    const auto before = overloads_.size();
    overloads_.erase(std::remove_if(overloads_.begin(), overloads_.end(),
                                    [&](const Overload& o) { return o.info.name == name; }),
                     overloads_.end());
    return overloads_.size() != before;
}

std::string DebugCommandRegistry::Signature(const DebugCommandInfo& info) {
    std::string text = info.name;
    if (info.takesAnyArguments) return text + " [words...]";
    for (const std::string& type : info.parameterTypes) text += " <" + type + ">";
    return text;
}

DebugCommandOutcome DebugCommandRegistry::Execute(std::string_view line) {
    const std::optional<std::vector<std::string>> words = SplitCommandLine(line);
    if (!words) {
        engine::log::Error("The command line \"" + std::string(line) + "\" has an unclosed quote");
        return DebugCommandOutcome::BadArguments;
    }
    if (words->empty()) return DebugCommandOutcome::Empty;
    const std::string& name = words->front();
    const std::vector<std::string> args(words->begin() + 1, words->end());

    // These pointers lead into overloads_ and hold only while the vector is unchanged, so they are
    // not used once the command has started.
    const Overload* exact = nullptr;
    const Overload* anyCount = nullptr;
    std::vector<const Overload*> named;
    for (const Overload& o : overloads_) {
        if (o.info.name != name) continue;
        named.push_back(&o);
        if (o.info.takesAnyArguments) {
            anyCount = &o;
        } else if (o.info.parameterTypes.size() == args.size()) {
            exact = &o;
        }
    }
    if (named.empty()) {
        engine::log::Error("Unknown debug command \"" + name + "\"; \"help\" lists the commands");
        return DebugCommandOutcome::Unknown;
    }
    // The typed overload wins, and there is no second try. With "go <int>" and "go [words...]"
    // registered, "go x" picks the first and ends as BadArguments, while "go x y" picks the
    // second.
    const Overload* chosen = exact != nullptr ? exact : anyCount;
    if (chosen == nullptr) {
        std::string known;
        for (const Overload* o : named) known += (known.empty() ? "" : ", ") + Signature(o->info);
        engine::log::Error("The debug command \"" + name + "\" takes no " + std::to_string(args.size()) +
                           " arguments; it is " + known);
        return DebugCommandOutcome::BadArguments;
    }
    // Copied: the command may change the registry.
    const Invoker invoke = chosen->invoke;
    const std::string signature = Signature(chosen->info);
    try {
        std::string problem;
        // For a typed command, false comes back before the handler is called, because InvokeTyped
        // reads all arguments first. A refused line therefore has no partial effect.
        if (!invoke(args, problem)) {
            engine::log::Error("The debug command \"" + signature + "\" is not run: " + problem);
            return DebugCommandOutcome::BadArguments;
        }
    } catch (const std::exception& error) {
        engine::log::Error("The debug command \"" + name + "\" failed: " + error.what());
        return DebugCommandOutcome::Failed;
    }
    return DebugCommandOutcome::Ran;
}

std::vector<DebugCommandInfo> DebugCommandRegistry::Commands() const {
    std::vector<DebugCommandInfo> list;
    for (const Overload& o : overloads_) list.push_back(o.info);
    return list;
}

std::vector<DebugCommandInfo> DebugCommandRegistry::Overloads(std::string_view name) const {
    std::vector<DebugCommandInfo> list;
    for (const Overload& o : overloads_) {
        if (o.info.name == name) list.push_back(o.info);
    }
    return list;
}

std::string DebugCommandRegistry::HelpText() const {
    std::string text;
    for (const Overload& o : overloads_) text += Signature(o.info) + ": " + o.info.help + "\n";
    return text;
}

}  // namespace game

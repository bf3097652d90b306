/*
 * Decides which addresses may be opened and builds both openers on that one check. Each OpenUrl
 * calls IsOpenableUrl first, and a failed check goes to Refuse, which logs it and gives the false
 * that the caller returns. Only after that do they differ: one passes the address to SDL, the
 * other stores a copy.
 */
#include "engine/log/Log.h"
#include "engine/sdk/url/RecordingUrlOpener.h"
#include "engine/sdk/url/SdlUrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace engine::sdk {
namespace {

constexpr std::size_t kMaxUrlLength = 2048;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// What the log may show of a refused address: its printable start.
std::string Shown(std::string_view url) {
    std::string shown;
    // Bytes outside printable ASCII, such as a line break, become '?', so the address stays on one
    // log line.
    for (char c : url.substr(0, 120)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    return shown;
}

bool Refuse(std::string_view url) {
    log::Error("The address \"" + Shown(url) + "\" is not opened: it is not a plain web or store address");
    return false;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '<' && c != '>' && c != '`';
    });
    if (!printable) return false;
    std::string_view rest;
    if (StartsWith(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWith(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWith(url, "market://")) {
        rest = url.substr(9);
    } else {
        return false;
    }
    return !rest.empty() && rest.front() != '/' && rest.front() != '-';
}

bool SdlUrlOpener::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) return Refuse(url);
    // SDL needs a null-terminated string, which a string_view does not promise.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        log::Error("The address \"" + text + "\" could not be opened: " + SDL_GetError());
        return false;
    }
    return true;
}

bool RecordingUrlOpener::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) return Refuse(url);
    opened_.emplace_back(url);
    log::Info("Open address \"" + std::string(url) + "\"");
    return true;
}

}  // namespace engine::sdk

/*
 * Plays dialogue pages as a small state machine. Show hands a page to StartPage, which resets the
 * typing state and enters RunCommands; that loop executes commands until one needs time or a tap,
 * and Advance or ClickWindow enters it again. When the commands run out the state goes from Active
 * to Wait, and a further tap hides the page, which runs its callback and starts the next queued
 * one. Touch raises the version that the view compares to decide on a redraw.
 */
#include "tutorial/dialogue/DialogManager.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"

#include <algorithm>

namespace game {

namespace {
// Waits shorter than this are over: frame steps do not add up exactly.
constexpr double kEpsilon = 1e-6;
}  // namespace

void DialogManager::SetSpeakers(std::vector<DialogSpeaker> speakers, std::string fallbackSpeaker) {
    speakers_ = std::move(speakers);
    fallback_ = std::move(fallbackSpeaker);
    // speaker_ points into speakers_, whose elements have just been replaced, so the old pointer
    // must not be kept.
    speaker_ = nullptr;
}

void DialogManager::Update(const engine::FrameTime& time) { Advance(time.deltaTime); }

void DialogManager::Show(DialogData data) {
    queued_.clear();
    // A page still running is stopped first, so two pages never type at once.
    if (shown_) Hide();
    StartPage(std::move(data));
}

void DialogManager::Show(std::vector<DialogData> pages) {
    if (pages.empty()) {
        engine::log::Warning("The dialogue box was asked to show no page");
        return;
    }
    queued_.clear();
    if (shown_) Hide();
    // Queued only after Hide, which would otherwise find the queue filled and start the first of
    // these pages itself.
    queued_.assign(std::make_move_iterator(pages.begin() + 1), std::make_move_iterator(pages.end()));
    StartPage(std::move(pages.front()));
}

void DialogManager::StartPage(DialogData data) {
    page_ = std::move(data);
    shown_ = true;
    const DialogSpeaker* found = nullptr;
    for (const DialogSpeaker& speaker : speakers_) {
        if (speaker.name == page_.Character) found = &speaker;
    }
    // A page with an unknown speaker keeps the one from the page before; the fallback and the
    // warning come only when nobody has spoken yet.
    if (found != nullptr) {
        speaker_ = found;
    } else if (speaker_ == nullptr) {
        for (const DialogSpeaker& speaker : speakers_) {
            if (speaker.name == fallback_) speaker_ = &speaker;
        }
        engine::log::Warning("The dialogue speaker \"" + page_.Character + "\" is unknown; \"" + fallback_ +
                             "\" speaks");
    }
    emotion_ = "Normal";
    currentDelay_ = kDelay;
    lastDelay_ = kDelay;
    shownText_.clear();
    next_ = 0;
    printing_ = false;
    inTag_ = false;
    waitLeft_ = 0.0;
    waitingClick_ = false;
    hurry_ = false;
    state_ = State::Active;
    Touch();
    RunCommands();
}

void DialogManager::Advance(double seconds) {
    // Counted before the state check, so the tap lock also runs out while no page is active.
    if (skipDelayLeft_ > 0.0) skipDelayLeft_ -= seconds;
    if (state_ != State::Active) return;
    soundPlayed_ = false;
    if (waitLeft_ > 0.0) waitLeft_ -= seconds;
    RunCommands();
}

void DialogManager::RunCommands() {
    while (state_ == State::Active) {
        if (waitingClick_ || waitLeft_ > kEpsilon) return;
        if (printing_) {
            // False means the last character's pause has still to pass; the print resumes at
            // printAt_ on a later call.
            if (!TypeNext()) return;
            continue;
        }
        if (next_ >= page_.Commands.size()) {
            state_ = State::Wait;
            if (hurry_) {
                hurry_ = false;
                currentDelay_ = kDelay;
            }
            Touch();
            return;
        }
        const DialogCommand& command = page_.Commands[next_++];
        switch (command.Command) {
            case EDialogCommand::print:
                printing_ = true;
                printText_ = command.Context;
                printAt_ = 0;
                inTag_ = false;
                // The opening tags are fixed when a print begins, so a colour or size command
                // changes the prints after it, not text already typed.
                page_.PrintText += page_.Format.OpenTagger();
                break;
            case EDialogCommand::color: page_.Format.SetColor(command.Context); break;
            case EDialogCommand::emote:
                if (speaker_ != nullptr && speaker_->emotions.contains(command.Context)) {
                    emotion_ = command.Context;
                    Touch();
                } else {
                    engine::log::Warning("The speaker has no emotion \"" + command.Context + "\"");
                }
                break;
            case EDialogCommand::size: page_.Format.Resize(command.Context); break;
            case EDialogCommand::sound:
                if (speaker_ != nullptr && playSound_ &&
                    std::ranges::find(speaker_->callSounds, command.Context) != speaker_->callSounds.end()) {
                    playSound_(command.Context);
                }
                break;
            case EDialogCommand::speed: SetSpeed(command.Context); break;
            case EDialogCommand::click: waitingClick_ = true; return;
            // Leave the loop at once: Hide may already have started the next page, and page_ and
            // next_ then belong to that one.
            case EDialogCommand::close: Hide(); return;
            case EDialogCommand::wait: waitLeft_ = ParseSeconds(command.Context).value_or(0.0f); break;
        }
    }
}

// Types characters until one asks for a pause (true: the print goes on
// later) or the print ends (false is never returned while typing).
bool DialogManager::TypeNext() {
    while (printAt_ < printText_.size()) {
        // One whole character at a time: the bytes that continue a UTF-8
        // character (10xxxxxx) go with its first, so a Russian letter is
        // never shown cut in half.
        const char c = printText_[printAt_++];
        // The characters of a tag get no pause, so the loop does not stop inside one; the pause
        // falls after its '>'.
        if (c == '<') inTag_ = true;
        if (c == '>') inTag_ = false;
        page_.PrintText += c;
        while (printAt_ < printText_.size() && (static_cast<unsigned char>(printText_[printAt_]) & 0xC0) == 0x80) {
            page_.PrintText += printText_[printAt_++];
        }
        shownText_ = page_.PrintText + page_.Format.CloseTagger();
        Touch();
        if (c != ' ') PlayChat();
        if (currentDelay_ > 0.0f && !inTag_) {
            // Added, not assigned, so an overrun carries over: with a pause of 0.1 and a frame of
            // 0.25 the wait falls to -0.15, the next character lifts it to -0.05 and the one after
            // to 0.05, so two are typed in that frame.
            waitLeft_ += currentDelay_;
            if (waitLeft_ > kEpsilon) return false;
        }
    }
    page_.PrintText += page_.Format.CloseTagger();
    shownText_ = page_.PrintText;
    printing_ = false;
    return true;
}

void DialogManager::PlayChat() {
    // One typing sound a frame at most: a hurried page does not roar.
    if (speaker_ == nullptr || speaker_->chatSounds.empty() || !playSound_ || soundPlayed_) return;
    soundPlayed_ = true;
    const int count = static_cast<int>(speaker_->chatSounds.size());
    const int index = random_ != nullptr ? random_->Range(0, count) : 0;
    playSound_(speaker_->chatSounds[static_cast<std::size_t>(std::clamp(index, 0, count - 1))]);
}

void DialogManager::SetSpeed(const std::string& argument) {
    if (argument == "up") {
        currentDelay_ -= 0.25f;
        // From the default 0.1, "up" gives -0.15 and is raised to 0.001, which still paces the
        // text; a zero delay would type the whole print in one go.
        if (currentDelay_ <= 0.0f) currentDelay_ = 0.001f;
    } else if (argument == "down") {
        currentDelay_ += 0.25f;
    } else if (argument == "init") {
        currentDelay_ = kDelay;
    } else if (const auto seconds = ParseSeconds(argument)) {
        currentDelay_ = *seconds;
    }
    lastDelay_ = currentDelay_;
}

void DialogManager::ClickWindow() {
    if (skipDelayLeft_ > 0.0 || printing_) return;
    if (state_ == State::Wait) {
        Hide();
    } else if (state_ == State::Active) {
        if (waitingClick_) {
            waitingClick_ = false;
            currentDelay_ = lastDelay_;
            RunCommands();
        } else if (page_.isSkippable) {
            // The wait under way still runs out; the text after it then appears without delay,
            // until a speed command or a tap on a click command sets the delay again.
            hurry_ = true;
            currentDelay_ = 0.0f;
        }
    }
}

void DialogManager::Hide() {
    if (!shown_) return;
    shown_ = false;
    state_ = State::Deactivate;
    printing_ = false;
    waitLeft_ = 0.0;
    waitingClick_ = false;
    hurry_ = false;
    // The callback is taken out of the page before it is called, so it runs once even if it calls
    // Hide or Show itself.
    std::function<void()> callback = std::move(page_.Callback);
    page_.Callback = nullptr;
    Touch();
    if (callback) callback();
    // The callback may have shown a page of its own; that page then stays and nothing is taken
    // from the queue.
    if (!shown_ && !queued_.empty()) {
        DialogData next = std::move(queued_.front());
        queued_.pop_front();
        StartPage(std::move(next));
    }
}

void DialogManager::SetDelayForSkip(float delay) {
    if (delay <= 0.0f) {
        engine::log::Error("Delay can't be lass or equal the 0!");
        return;
    }
    skipDelayLeft_ = delay;
}

}  // namespace game

#pragma once

#include "engine/core/Object.h"
#include "engine/signal/Event.h"
#include "tutorial/dialogue/DialogScript.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class IRandom;
}  // namespace engine

namespace game {

// One speaker of the dialogue box: the key of the displayed name, a
// picture per emotion, the typing sounds and the named sounds of "sound".
struct DialogSpeaker {
    std::string name;
    std::string nameKey;
    std::map<std::string, std::string> emotions;  // emotion -> picture id
    std::vector<std::string> chatSounds;
    std::vector<std::string> callSounds;
};

// The dialogue box: runs one page of script or a list of pages, typing the
// text character by character with the speaker's typing sounds. A tap on the
// box between prints hurries the rest of the page; a tap on a finished page
// hides it, which runs its callback. Headless: the view draws what it holds.
class DialogManager final : public engine::Object {
public:
    enum class State { Active = 0, Wait = 1, Deactivate = 2 };
    static constexpr float kDelay = 0.1f;

    DialogManager() : engine::Object("DialogManager") {}

    // The speakers the box knows; the first is the one used when a page's
    // speaker is unknown and none spoke before.
    void SetSpeakers(std::vector<DialogSpeaker> speakers, std::string fallbackSpeaker);
    // Plays a named sound (typing and "sound"); none stays silent.
    void SetSoundPlayer(std::function<void(const std::string&)> play) { playSound_ = std::move(play); }
    void SetRandom(engine::IRandom* random) { random_ = random; }

    // Shows one page, stopping a page that runs (its callback runs once).
    void Show(DialogData data);
    // Shows the pages one after another, each when the one before is hidden.
    void Show(std::vector<DialogData> pages);
    // The tap on the box.
    void ClickWindow();
    // Hides the box, ends the page and runs its callback.
    void Hide();
    // Taps are ignored for that many seconds.
    void SetDelayForSkip(float delay);

    State CurrentState() const { return state_; }
    bool Shown() const { return state_ != State::Deactivate; }
    // What is shown: the typed text with closed tags, the speaker and picture.
    const std::string& ShownText() const { return shownText_; }
    const DialogSpeaker* Speaker() const { return speaker_; }
    const std::string& Emotion() const { return emotion_; }
    float CurrentDelay() const { return currentDelay_; }
    const DialogData* CurrentPage() const { return shown_ ? &page_ : nullptr; }
    float BackgroundAlpha() const { return backgroundAlpha_; }
    void SetBackgroundAlpha(float alpha) { backgroundAlpha_ = alpha; }
    // Counts the changes of what is shown, for the view.
    unsigned Version() const { return version_; }

    // Runs the page for that many seconds (the frame update calls it).
    void Advance(double seconds);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void StartPage(DialogData data);
    void SetSpeed(const std::string& argument);
    void PlayChat();
    void RunCommands();
    bool TypeNext();
    void Touch() { ++version_; }

    std::vector<DialogSpeaker> speakers_;
    std::string fallback_;
    std::function<void(const std::string&)> playSound_;
    engine::IRandom* random_ = nullptr;

    DialogData page_;
    bool shown_ = false;
    std::deque<DialogData> queued_;
    std::size_t next_ = 0;
    State state_ = State::Deactivate;
    const DialogSpeaker* speaker_ = nullptr;
    std::string emotion_ = "Normal";
    std::string shownText_;
    float currentDelay_ = kDelay;
    float lastDelay_ = kDelay;
    float backgroundAlpha_ = 0.92f;
    // The print being typed: its text and the next character.
    bool printing_ = false;
    std::string printText_;
    std::size_t printAt_ = 0;
    bool inTag_ = false;
    double waitLeft_ = 0.0;
    bool waitingClick_ = false;
    bool hurry_ = false;
    double skipDelayLeft_ = 0.0;
    bool soundPlayed_ = false;
    unsigned version_ = 0;
};

}  // namespace game

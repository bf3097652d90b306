#pragma once

#include "economy/level/IMessagePrinter.h"
#include "engine/core/Object.h"
#include "shell/windows/queue/IDialogueBoxState.h"
#include "tutorial/dialogue/ConversationKeys.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace game {

class DialogManager;
struct GameSettings;
class LocalizationDatabase;

enum class EMessagePosition { Upper = 0, Down = 1 };

// The one way game code shows dialogue lines: localization keys become
// script pages for a speaker in the dialogue box, which sits at the top or
// the bottom of the screen.
class MessageService final : public engine::Object, public IDialogueBoxState, public IMessagePrinter {
public:
    static constexpr const char* kBlankKeyText = "ERROR!!! Key is null or white space!";

    MessageService() : engine::Object("MessageService") {}

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameSettings* gameSettings, LocalizationDatabase* localizationDatabase, DialogManager* dialogManager);

    bool DialogEnabled() const override;
    // One line; onEnd runs when it is hidden. A blank speaker is the
    // mysterious voice.
    void ShowMessage(const std::string& messageKey, const std::string& characterName, std::function<void()> onEnd,
                     int textSize = -1);
    // Several lines, a page each; onEnd runs after the last. With no key at
    // all it runs at once (logged).
    MessageService& ShowMessages(const std::string& characterName, std::function<void()> onEnd, int textSize,
                                 const std::vector<std::string>& messageKeys);
    MessageService& SetPrinterPosition(EMessagePosition position);
    MessageService& SetPrinterPosition(int position);
    MessageService& SetDelayForSkip(float delay);
    float GetBackgroundTransparent() const;
    void SetBackgroundTransparent(float value);
    // Hides the box (a tutorial's forced end).
    void HideDialog();
    EMessagePosition Position() const { return position_; }
    const LocalizationKeys& Keys() const { return keys_; }

    // IMessagePrinter: the player level's first level-up line.
    void ShowMessage(const std::string& messageKey, std::function<void()> onEnd) override {
        ShowMessage(messageKey, "", std::move(onEnd));
    }
    void SetPrinterPositionDown() override { SetPrinterPosition(EMessagePosition::Down); }

    // The text of a key in the current language.
    std::string GetText(const std::string& key) const;

private:
    std::string Speaker(const std::string& name) const;

    LocalizationKeys keys_;
    LocalizationDatabase* localization_ = nullptr;
    DialogManager* dialog_ = nullptr;
    EMessagePosition position_ = EMessagePosition::Down;
};

}  // namespace game

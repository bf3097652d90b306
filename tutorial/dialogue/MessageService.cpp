#include "engine/di/Container.h"
#include "tutorial/dialogue/MessageService.h"

#include "data/localization/LocalizationDatabase.h"
#include "engine/log/Log.h"
#include "shell/settings/GameSettings.h"
#include "tutorial/dialogue/DialogManager.h"

#include <algorithm>
#include <cctype>

namespace game {

void MessageService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }
namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

void MessageService::Construct(GameSettings* gameSettings, LocalizationDatabase* localizationDatabase,
                               DialogManager* dialogManager) {
    if (gameSettings != nullptr) keys_ = LocalizationKeys::From(gameSettings->conversationLocalizationKeys);
    localization_ = localizationDatabase;
    dialog_ = dialogManager;
}

bool MessageService::DialogEnabled() const { return dialog_ != nullptr && dialog_->Shown(); }

std::string MessageService::GetText(const std::string& key) const {
    if (IsBlank(key)) return kBlankKeyText;
    return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key) : key;
}

std::string MessageService::Speaker(const std::string& name) const {
    return IsBlank(name) ? keys_.characterNames.mysteriousVoice : name;
}

void MessageService::ShowMessage(const std::string& messageKey, const std::string& characterName,
                                 std::function<void()> onEnd, int textSize) {
    std::string script = GetText(messageKey);
    if (textSize > 0) script = "/size:" + std::to_string(textSize) + "/" + script;
    if (dialog_ == nullptr) {
        if (onEnd) onEnd();
        return;
    }
    dialog_->Show(DialogData(script, Speaker(characterName), std::move(onEnd), true));
}

MessageService& MessageService::ShowMessages(const std::string& characterName, std::function<void()> onEnd,
                                             int textSize, const std::vector<std::string>& messageKeys) {
    if (messageKeys.empty() || dialog_ == nullptr) {
        if (messageKeys.empty()) engine::log::Warning("ShowMessages was given no line");
        if (onEnd) onEnd();
        return *this;
    }
    std::vector<DialogData> pages;
    for (const std::string& key : messageKeys) {
        std::string script = GetText(key);
        if (textSize > 0) script = "/size:" + std::to_string(textSize) + "/" + script;
        pages.emplace_back(script, Speaker(characterName), nullptr, true);
    }
    pages.back().Callback = std::move(onEnd);
    dialog_->Show(std::move(pages));
    return *this;
}

MessageService& MessageService::SetPrinterPosition(EMessagePosition position) { return SetPrinterPosition(static_cast<int>(position)); }

MessageService& MessageService::SetPrinterPosition(int position) {
    if (position == 0 || position == 1) position_ = static_cast<EMessagePosition>(position);
    return *this;
}

MessageService& MessageService::SetDelayForSkip(float delay) {
    if (dialog_ != nullptr) dialog_->SetDelayForSkip(delay);
    return *this;
}

float MessageService::GetBackgroundTransparent() const { return dialog_ != nullptr ? dialog_->BackgroundAlpha() : 0.0f; }

void MessageService::SetBackgroundTransparent(float value) {
    if (dialog_ != nullptr) dialog_->SetBackgroundAlpha(value);
}

void MessageService::HideDialog() {
    if (dialog_ != nullptr) dialog_->Hide();
}

}  // namespace game

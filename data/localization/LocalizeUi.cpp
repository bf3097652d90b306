#include "data/localization/LocalizeUi.h"

#include <utility>

#include "data/localization/LocalizationDatabase.h"
#include "engine/log/Log.h"
#include "foundation/signals/LanguageChangedSignal.h"

namespace game {

LocalizeUi::LocalizeUi(std::string name) : engine::Object(std::move(name)) {}

void LocalizeUi::Construct(engine::SignalBus& signalBus, LocalizationDatabase& localizationDatabase) {
    signalBus_ = &signalBus;
    localizationDatabase_ = &localizationDatabase;
    languageChanged_ = signalBus.Subscribe<LanguageChangedSignal>(std::function<void()>([this] { UpdateTranslate(); }));
}

void LocalizeUi::OnEnable() {
    // Before injection, or added at run time before its key was set, there
    // is nothing to show yet: Start shows it.
    if (updateLocalizeOnStart && localizationDatabase_ != nullptr && !fieldName.empty()) UpdateTranslate();
}

void LocalizeUi::Start() {
    if (updateLocalizeOnStart) UpdateTranslate();
}

void LocalizeUi::OnDestroy() { languageChanged_.Disconnect(); }

void LocalizeUi::UpdateTranslate() {
    if (!text) {
        if (auto* parentText = dynamic_cast<engine::ui::Text*>(Parent())) {
            text = parentText->GetHandle<engine::ui::Text>();
        }
    }
    engine::ui::Text* target = text.Get();
    if (target == nullptr) {
        engine::log::Warning("LocalizeUi \"" + Name() + "\" has no text to show (" + fieldName + ")");
        return;
    }
    // A label whose key is not chosen yet shows nothing.
    if (fieldName.empty()) {
        target->SetText("");
        return;
    }
    if (localizationDatabase_ == nullptr) {
        engine::log::Warning("LocalizeUi \"" + Name() + "\" has no localization to read (" + fieldName + ")");
        return;
    }
    target->SetText(localizationDatabase_->GetTextInCurrentLocale(fieldName, this));
}

}  // namespace game

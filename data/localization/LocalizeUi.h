#pragma once

#include <string>

#include "data/localization/LocalizationDatabase.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/signal/Connection.h"
#include "engine/signal/SignalBus.h"
#include "engine/ui/Text.h"

namespace game {

// Shows the text of one localization key on a UI text and shows it again
// after every language change. The text is the one set in `text`, else the
// parent object when that is a text.
class LocalizeUi : public engine::Object {
public:
    explicit LocalizeUi(std::string name = "LocalizeUi");

    POPPET_INJECTABLE()
    // Takes the signal bus and the table, and follows LanguageChangedSignal.
    void Construct(engine::SignalBus& signalBus, LocalizationDatabase& localizationDatabase);

    // Shows the key's text in the current language.
    void UpdateTranslate();
    // The key shown.
    const std::string& FieldName() const { return fieldName; }

    // The key to show.
    std::string fieldName;
    // Whether the text is shown when the object starts.
    bool updateLocalizeOnStart = true;
    // The text that shows the key; the parent text when not set.
    engine::Handle<engine::ui::Text> text;

protected:
    // Shown again whenever the object is shown, so a window that opens
    // shows its texts in its first frame.
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::SignalBus* signalBus_ = nullptr;
    LocalizationDatabase* localizationDatabase_ = nullptr;
    engine::Connection languageChanged_;
};

}  // namespace game

/*
 * Lays out the quit question under its popup and routes the three buttons to it. Build adds the
 * view as a child, then the frame, whose panel is the parent of the text and buttons, and wires
 * the clicks last.
 */
#include "shell/quit/QuitConfirmationPopupView.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "foundation/sound/GameSounds.h"
#include "shell/quit/QuitConfirmationPopup.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// Above every other window: the question is asked over whatever the main
// screen shows.
constexpr int kQuitOrder = 760;

}  // namespace

void QuitConfirmationPopupView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

QuitConfirmationPopupView& QuitConfirmationPopupView::Build(QuitConfirmationPopup& popup,
                                                            const engine::art::SpriteLibrary* art) {
    auto& view = popup.AddChild<QuitConfirmationPopupView>();
    view.SetSortingOrder(kQuitOrder);

    PopupLook look;
    look.size = {860, 620};
    look.headerWidth = 560;
    look.titleKey = "QuitWindowCaption";
    look.titleSize = 60;
    const PopupFrame frame = AddPopupFrame(view, art, look);
    auto& close = AddCloseButton(*frame.panel, art);

    auto& question = AddFittedText(*frame.panel, art, 50, kInk, ui::HorizontalAlignment::Center, "Question", 32);
    question.Place({0.5f, 0}, {0, 140}, {740, 220}, {0.5f, 0});
    question.SetWordWrap(true);
    Localize(question, "QuitQuestion");

    // Leave and stay share size and anchors and sit 380 apart; at 340 wide each, that leaves a gap
    // of 40 between them.
    auto& leave = AddLocalizedButton(*frame.panel, art, "Red", "QuitConfirmButton", 46, "Leave");
    leave.Place({0.5f, 1}, {-190, -60}, {340, 130}, {0.5f, 1});
    auto& stay = AddLocalizedButton(*frame.panel, art, "Green", "QuitCancelButton", 46, "Stay");
    stay.Place({0.5f, 1}, {190, -60}, {340, 130}, {0.5f, 1});

    // The handlers keep a plain pointer to the popup, which relies on the view being the popup's
    // child and not outliving it.
    QuitConfirmationPopup* window = &popup;
    view.OnClick(leave, [window] { window->ConfirmClick(); });
    view.OnClick(stay, [window] { window->CancelClick(); });
    // The close button shares the stay handler, so dismissing the question does not quit.
    view.OnClick(close, [window] { window->CancelClick(); });
    return view;
}

}  // namespace game

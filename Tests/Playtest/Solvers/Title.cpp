/*
 * Starts the game from the title, after a tour of the menu when extras are wanted. An open menu is
 * recovered from before anything else. During the tour, Look presses a control, waits for the page
 * and takes a picture, and the checks after it report what did not respond.
 */
#include "Scripts/GameManager/Menu/Menu.h"
#include "Scripts/GameManager/Menu/SettingWidget.h"
#include "Scripts/LVLs/Menu/StartGame.h"
#include "Tests/Playtest/Solver.h"

namespace {

constexpr float kPageTurnSeconds = 1.5f;

void Look(Driver& play, const Node* control) {
    if (!play.Press(control)) play.run.Fail("cannot press " + control->Path());
    play.Wait(kPageTurnSeconds);
    play.run.Shot("after " + control->name);
}

void MoveSlider(Driver& play, const SettingWidget& widget, float value) {
    const Slider& slider = *widget.node->GetInChildren<Slider>();
    // The widget's image is pressed before the drag, and its slider is then pulled to the screen
    // point that stands for the value.
    Look(play, widget.image->node);
    play.Drag(slider.handle, Camera::Main()->WorldToScreen(slider.node->ToWorld(slider.PointOf(value))));
    // For a wanted 0.6, a result of 0.56 passes and 0.67 does not.
    if (std::abs(slider.Value() - value) > 0.05f) play.run.Fail(slider.Path() + " did not follow the drag");
}

void TourTheMenu(Driver& play) {
    const Menu& menu = *Menu::Instance;
    Look(play, menu.menuButton->node);
    for (const SettingWidget* widget : menu.node->GetAllInChildren<SettingWidget>(Search::ActiveOnly)) {
        MoveSlider(play, *widget, 0.6f);
    }
    for (const Node* tab : menu.tabButtonsT->Children()) {
        Look(play, tab);
        if (menu.CurrentTabIndex() != tab->SiblingIndex()) play.run.Fail("the page did not turn");
    }
    Look(play, AchievementsManager::Instance->mobileServiceButton->node);
    // The button that began the tour is pressed again to end it.
    Look(play, menu.menuButton->node);
}

}  // namespace

SOLVER(Title) {
    if (Menu::Instance->node->Active()) return play.Recover();
    if (play.Extras() && play.Once("menu")) return TourTheMenu(play);
    play.Press(Scenes::Find<StartGame>()->node->GetInChildren<Button>());
}

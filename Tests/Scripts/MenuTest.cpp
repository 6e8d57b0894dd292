/*
 * Opens the menu over a small built level or the kept objects and checks its pages, level cards,
 * keepsakes and settings. Preferences are set before the level is built, since they are read as
 * stored values from then on. Timing matters throughout, because opening, closing and turning a
 * page take time, and several tests act in the middle of one.
 */
#include "Scripts/GameManager/Levels.h"
#include "Scripts/GameManager/Menu/AchievementsMenuTab.h"
#include "Scripts/GameManager/Menu/BonusMenuTab.h"
#include "Scripts/GameManager/Menu/LevelsMenuTab.h"
#include "Scripts/GameManager/Menu/Menu.h"
#include "Scripts/GameManager/Menu/SettingWidget.h"
#include "Scripts/Misc/Cursor/MultiplatformCursor.h"
#include "Tests/Scripts/Level.h"

namespace {

class MenuTest : public Level {
protected:
    void Toggle() {
        Menu::Instance->MenuButton();
        // Lets the fade finish. A test that wants to interrupt it calls MenuButton itself.
        Play(0.6f);
    }
    void OpenMenu() {
        BuildLevel();
        Toggle();
    }
    /// The pages' initials, from the back of the stack to its front.
    static std::string Stack() {
        std::string initials;
        // The children are listed from back to front, so the last letter is the page on top.
        for (const Node* page : Menu::Instance->tabsT->Children()) initials += page->name[0];
        return initials;
    }
    static bool TakesInput() { return Menu::Instance->node->Get<CanvasGroup>()->interactable; }
};

TEST_F(MenuTest, ThePointerGoesBackToWhoeverShouldHoldItNow) {
    BuildLevel();
    const Ref<PlayerCursor> cursor = PlayerCursor::Instance;
    for (const bool overlayBefore : {false, true}) {
        for (const bool overlayAfter : {false, true}) {
            cursor->CanvasCast(overlayBefore);
            Toggle();
            // The owner changes while the menu is open. After closing, this later wish counts:
            // with an overlay before and none after, the world gets the pointer.
            cursor->CanvasCast(overlayAfter);
            EXPECT_FALSE(cursor->WorldHasPointer());
            Toggle();
            EXPECT_EQ(cursor->WorldHasPointer(), !overlayAfter);
        }
    }
}

TEST_F(MenuTest, APressDuringTheFadeOutDoesNotReopenIt) {
    OpenMenu();
    Menu::Instance->MenuButton();
    Play(0.3f);
    // The second press falls 0.3 seconds into the fade. If it were taken as a new opening, the
    // menu would be active at the end.
    Toggle();
    EXPECT_FALSE(Menu::Instance->node->Active());
}

TEST_F(MenuTest, TurnedPagesGoBehindInTheirOrder) {
    OpenMenu();
    ASSERT_EQ(Stack(), "KAIJ");
    Tap("KeepsakesTab");
    Play(0.55f);
    EXPECT_EQ(Stack(), "KAIJ");
    // The page comes to the front between 0.55 and 0.8 seconds, and the others keep their order.
    // Input stays blocked until the turn is over, within 1.1 seconds.
    Play(0.25f);
    EXPECT_EQ(Stack(), "AIJK");
    EXPECT_FALSE(TakesInput());
    Play(0.3f);
    EXPECT_TRUE(TakesInput());
    EXPECT_EQ(Menu::Instance->activeDotRT->LocalPosition(), Vec2(At("KeepsakesTab")->LocalPosition().x, -100));
}

TEST_F(MenuTest, ATurnThatClosingCutShortIsDoneWhenItOpensAgain) {
    OpenMenu();
    Menu::Instance->SelectTab(0);
    // Closes the menu right after the turn has begun. On reopening the page must be in front, with
    // no page left at an angle.
    Toggle();
    Toggle();
    EXPECT_EQ(Stack().back(), 'K');
    for (const Node* page : Menu::Instance->tabsT->Children()) EXPECT_EQ(page->LocalAngle(), 0);
}

TEST_F(MenuTest, EveryLevelHasACardThatOpensOnceItIsReached) {
    for (const int openLvl : {0, 1, LevelCount() + 1}) {
        Restart();
        Preferences::SetInt("OpenLvl", openLvl);
        OpenMenu();
        const auto& cards = Scenes::Find<LevelsMenuTab>()->Cards();
        // The first and the last scene are not levels and have no card.
        ASSERT_EQ(cards.Count(), Scenes::All().Count() - 2);
        for (int j = 0; j < cards.Count(); ++j) {
            // Cards count from 0 and levels from 1, so a stored 1 opens card 0 alone. The value
            // above the level count must open every card without running past the end.
            EXPECT_EQ(cards[j]->interactable, j < openLvl);
            EXPECT_EQ(cards[j]->node->Child(0)->Active(), j < openLvl);
        }
        if (cards.empty()) continue;
        Tap(cards.back()->node->Position());
        // A locked card stores nothing, so the default of 0 comes back.
        EXPECT_EQ(Preferences::GetInt("LastLvl"), openLvl >= LevelCount() ? LevelCount() : 0);
    }
}

TEST_F(MenuTest, WhatIsTakenShowsAtTheFirstOpening) {
    // Places count from 0. Place 1 is set and lights the first emblem, while place 2 is not and
    // leaves the second dark.
    Preferences::SetString("Achievements", "01000000001");
    OpenMenu();
    const Ref<Node> emblems = Scenes::Find<AchievementsMenuTab>()->achievementsT;
    EXPECT_TRUE(emblems->Child(0)->Child(0)->Active());
    EXPECT_FALSE(emblems->Child(1)->Child(0)->Active());

    Tap("KeepsakesTab");
    Play(1.5f);
    const Ref<BonusMenuTab> gallery = Scenes::Find<BonusMenuTab>();
    const Ref<Node> view = gallery->fullImage->node->Parent();
    Tap("Keepsake2");
    EXPECT_FALSE(view->Active());
    // The second visit shows that a picture closed by changing tabs can be opened again.
    for (int visits = 0; visits < 2; ++visits) {
        Tap("Keepsake1");
        Play(0.3f);
        EXPECT_TRUE(view->Active());
        EXPECT_EQ(gallery->fullImage->sprite, gallery->bonusList[0].fullBonusSprite);
        Tap("InfoTab");
        Play(0.55f);
        EXPECT_FALSE(view->Active());
    }
}

TEST_F(MenuTest, TheGameServiceButtonShowsTheAchievements) {
    OpenMenu();
    Tap("Service");
    Play(1.5f);
    EXPECT_EQ(Stack().back(), 'A');
}

TEST_F(MenuTest, AnIconShowsItsSettingInFourSteps) {
    // The ends have steps of their own, 0 and 3, and the middle splits at one half: 0.4999 gives 1
    // and 0.5 gives 2.
    const std::pair<float, int> cases[] = {{0, 0}, {0.4999f, 1}, {0.5f, 2}, {1, 3}};
    for (const auto& [value, step] : cases) {
        Restart();
        Preferences::SetFloat("Music", value);
        // Spreads the same share over 800 to 2000, so 0.5 becomes 1400 and both widgets must
        // agree.
        Preferences::SetFloat("Sensitivity", 800 + 1200 * value);
        OpenMenu();
        // The slider's object is switched on by hand, so that its widget runs here as well.
        MultiplatformCursor::Instance->sensitivitySliderGO->SetActive(true);
        Frames();
        for (const char* name : {"MusicSetting", "SpeedSetting"}) {
            const Ref<SettingWidget> widget = The<SettingWidget>(name);
            EXPECT_EQ(widget->spriteList.IndexOf(widget->image->sprite), step) << name;
        }
    }
}

TEST_F(MenuTest, ASliderStaysOutThroughADragAndAfterATouch) {
    for (const Hands::Device device : {Hands::Device::Mouse, Hands::Device::Touch}) {
        Restart();
        OpenMenu();
        Hands hands(device, [this] { Frames(); });
        const Ref<Slider> slider = The<Slider>("MusicSetting");
        hands.MoveTo(ScreenPosition(*slider->node));
        hands.Press(Hands::Target::UI);
        hands.Release();
        Play(0.5f);
        // The first press and release bring the slider out, and this one starts the drag. Pulled
        // to the screen's left edge, it must set the volume to 0.
        hands.Press(Hands::Target::UI);
        hands.MoveTo({0, 300});
        Play(2);
        EXPECT_TRUE(slider->node->Active());
        EXPECT_EQ(SoundManager::Instance->audioChanlArray[0].volume, 0);

        hands.Release();
        Play(1.1f);
        EXPECT_TRUE(slider->node->Active());
        // By 1.5 seconds after the release the slider has gone for a mouse, but not before 1.1.
        // After a touch it stays until the menu closes.
        Play(0.4f);
        EXPECT_EQ(slider->node->Active(), device == Hands::Device::Touch);
        Toggle();
        EXPECT_FALSE(slider->node->Active());
    }
}

}  // namespace

/*
 * Runs the menu as a stack of pages in which sibling order decides what lies in front, while
 * tabList keeps the page numbers fixed from the start. Opening switches the node on, straightens
 * the stack, refreshes the pages and then fades in; closing fades out and only then switches the
 * node off. Choosing a tab leaves the chosen page where it is: the pages in front of it swing
 * aside, drop to the back and swing straight again. StraightenPages and DotPlace both read
 * currentTabIndex, so it must be set before either is called.
 */
#include "Scripts/GameManager/Menu/Menu.h"

#include "Scripts/GameManager/Menu/AchievementsMenuTab.h"
#include "Scripts/GameManager/Menu/BonusMenuTab.h"
#include "Scripts/GameManager/Menu/LevelsMenuTab.h"
#include "Scripts/Misc/Cursor/PlayerCursor.h"
#include "Scripts/Misc/Sound/Sounds.h"
#include "Scripts/Misc/Tweens.h"
#include "Scripts/Singleton.h"

COMPONENT(Menu);

namespace {

/// Large enough for a finger.
constexpr float kControlScale = 2;
constexpr float kDotY = -100;
constexpr float kFadeSeconds = 0.5f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kTurnedAngle = -12;
/// From one page's move to the next one's, and from there to the end of the last.
constexpr float kPageDelay = 0.1f;
constexpr float kLastPageDelay = 0.4f;
constexpr float kPressedIconScale = 0.8f;
constexpr float kIconSeconds = 0.15f;

}  // namespace

void Menu::Describe(Fields& fields) {
    FIELDS(tabButtonsT, tabsT, activeDotRT, menuButton, systemPanelT, bgButton, paperAudioClipList);
}

void Menu::Awake() {
    ClaimInstance(Instance, this);
    canvasGroup = node->Get<CanvasGroup>();
}

void Menu::Start() {
    for (const Ref<Node>& control : {Ref<Node>(menuButton->node), systemPanelT, tabButtonsT, activeDotRT->Parent()}) {
        control->SetLocalScale(kControlScale);
    }

    PlayerCursor::Instance->inputAction->Player.Menu.started.Add(this, &Menu::MenuButton);
    menuButton->onClick.Add(this, &Menu::MenuButton);
    bgButton->onClick.Add(this, [this] { Show(false); });
    GameService::onShowAchievements.Add(this, &Menu::ShowAchievements);

    tabButtonRTList = tabButtonsT->Children();
    for (int i = 0; i < tabButtonRTList.Count(); ++i) {
        // Page numbers are taken here, before StraightenPages first reorders the siblings. After
        // that Child(i) is only a place in the stack, and tabList[i] is the way to reach page i.
        tabList.push_back(tabsT->Child(i)->Get<MenuTab>());
        tabButtonRTList[i]->Get<Button>()->onClick.Add(this, [this, i] { SelectTab(i); });
    }
    StraightenPages();

    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    bonusMenuTab = node->GetInChildren<BonusMenuTab>();
    lvlMenuTab = node->GetInChildren<LevelsMenuTab>();
    achievementsMenuTab = node->GetInChildren<AchievementsMenuTab>();
    menuButtonImageT = menuButton->node->Child(0);
    node->SetActive(false);
}

// Each page nearly fills the screen, so those that lie straight under another that does are not drawn.
void Menu::LateUpdate() {
    bool isCovered = false;
    // Goes from the front page backwards. With the front page at -12 degrees and two straight ones
    // behind it, the first two are drawn and the third gets alpha 0.
    for (int i = tabsT->ChildCount() - 1; i >= 0; --i) {
        const Ref<Node> page = tabsT->Child(i);
        const bool isStraight = page->LocalAngle() == 0;
        page->Get<CanvasGroup>()->alpha = isCovered && isStraight ? 0 : 1;
        isCovered |= isStraight;
    }
}

void Menu::MenuButton() {
    if (node->Active()) {
        Show(false);
    } else {
        Open();
    }
    // Open has switched the node on by now, and closing leaves it on for the 0.5 s fade. The
    // icon's two halves take 0.3 s together, so they end before the node goes off.
    StartRoutine(C_MenuButtonAnim());
}

void Menu::Open() {
    node->SetActive(true);
    StraightenPages();
    bonusMenuTab->BonusCalc();
    lvlMenuTab->LvlCalc();
    achievementsMenuTab->AchievementsCalc();
    Show(true);
}

// Closing the menu cuts a page turn short, which leaves pages askew and the wrong one in front.
void Menu::StraightenPages() {
    for (const Ref<MenuTab>& tab : tabList) tab->node->SetLocalAngle(0);
    tabList[currentTabIndex]->node->SetAsLastSibling();
    activeDotRT->SetLocalPosition(DotPlace());
}

void Menu::ShowAchievements() {
    if (!node->Active()) Open();
    SelectTab(tabList.IndexOf(achievementsMenuTab));
}

Routine Menu::C_MenuButtonAnim() {
    co_await C_ScaleChange(menuButtonImageT, kPressedIconScale, kIconSeconds);
    co_await C_ScaleChange(menuButtonImageT, 1, kIconSeconds);
}

void Menu::Show(bool isShow) {
    RestartRoutine(showCoroutine, C_Show(isShow));
    PlayerCursor::Instance->MenuCast(isShow);
}

Routine Menu::C_Show(bool isShow) {
    // Starting from the present alpha lets a fade that is reversed half way go on without a jump.
    const float startAlpha = canvasGroup->alpha;
    const float endAlpha = isShow ? 1 : 0;
    if (!isShow) canvasGroup->interactable = false;
    co_await LateTween(kFadeSeconds, [&](float t) { canvasGroup->alpha = Mix(startAlpha, endAlpha, SmoothStep(t)); });
    if (isShow) {
        // This also gives input back after a page turn that closing cut short, because that
        // routine never reached its own last line.
        canvasGroup->interactable = true;
    } else {
        node->SetActive(false);
    }
}

void Menu::SelectTab(int tabIndex) {
    if (tabIndex == currentTabIndex) return;
    PlaySound(paperAudioClipList);
    currentTabIndex = tabIndex;

    List<Ref<Node>> pagesAbove;
    // Collected from the front backwards: with the order A, B, C, D and B chosen, the list is D,
    // C.
    for (int i = tabsT->ChildCount() - 1; i > tabList[tabIndex]->node->SiblingIndex(); --i) {
        pagesAbove.push_back(tabsT->Child(i));
    }
    StartRoutine(C_TabsHide(pagesAbove));
    RestartRoutine(activeDotCoroutine, C_ActiveDot());
}

// The list is taken by value, since the routine runs on after SelectTab's own list is gone.
Routine Menu::C_TabsHide(List<Ref<Node>> rectTransformList) {
    canvasGroup->interactable = false;
    for (const Ref<Node>& page : rectTransformList) {
        StartRoutine(C_TabsRot(page, kTurnedAngle));
        co_await Seconds(kPageDelay);
    }
    // Together with the last kPageDelay this makes 0.5 s, one whole turn, so the last page has
    // swung out before the order changes.
    co_await Seconds(kLastPageDelay);

    // In the example of D and C, moving D and then C to the back gives C, D, A, B, which leaves B
    // in front.
    for (const Ref<Node>& page : rectTransformList) page->SetAsFirstSibling();
    for (const Ref<Node>& page : rectTransformList) {
        StartRoutine(C_TabsRot(page, 0));
        StartRoutine(C_TabsRot(page->Child(0), MenuTab::RandomPaperTilt()));
        co_await Seconds(kPageDelay);
    }
    canvasGroup->interactable = true;
}

Routine Menu::C_TabsRot(Ref<Node> rectTransform, float endAngl) {
    return C_Turn(rectTransform, endAngl, kTurnSeconds);
}

Vec2 Menu::DotPlace() const {
    return {tabButtonRTList[currentTabIndex]->LocalPosition().x, kDotY};
}

Routine Menu::C_ActiveDot() {
    return C_LocalMove(activeDotRT, DotPlace(), kTurnSeconds, SmoothStep);
}

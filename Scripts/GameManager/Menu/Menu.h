#pragma once

#include "Engine/Engine.h"

class AchievementsMenuTab;
class BonusMenuTab;
class LevelsMenuTab;
class MenuTab;

/// The book of paper pages that opens over every scene.
///
/// It switches itself off in its start step, which puts off the start of everything beneath it until it first opens.
/// So the pages get ready at their creation.
class Menu final : public Component {
public:
    static inline Ref<Menu> Instance;

    /// Child i is the button of page i.
    Ref<Node> tabButtonsT;
    /// The pages, the last one in front.
    Ref<Node> tabsT;
    Ref<Node> activeDotRT;
    /// It stands outside the menu. Its child 0 is its icon.
    Ref<Button> menuButton;
    Ref<Node> systemPanelT;
    Ref<Button> bgButton;
    List<AudioClip> paperAudioClipList;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    /// Opens it, or closes it if it is open or still fading out.
    void MenuButton();
    void Show(bool isShow);
    void SelectTab(int tabIndex);

    int CurrentTabIndex() const { return currentTabIndex; }

private:
    void Open();
    void StraightenPages();
    void ShowAchievements();
    Vec2 DotPlace() const;

    Routine C_MenuButtonAnim();
    Routine C_Show(bool isShow);
    Routine C_TabsHide(List<Ref<Node>> rectTransformList);
    Routine C_TabsRot(Ref<Node> rectTransform, float endAngl);
    Routine C_ActiveDot();

    List<Ref<MenuTab>> tabList;
    List<Ref<Node>> tabButtonRTList;
    Ref<Node> menuButtonImageT;
    Ref<CanvasGroup> canvasGroup;
    int currentTabIndex = 1;
    Ref<BonusMenuTab> bonusMenuTab;
    Ref<LevelsMenuTab> lvlMenuTab;
    Ref<AchievementsMenuTab> achievementsMenuTab;
    RoutineHandle activeDotCoroutine;
    RoutineHandle showCoroutine;
};

#pragma once

#include "Scripts/Misc/Cursor/Inputactions.h"

class IActionObject;
class Player;

/// Picks what lies under the cursor, shows the icon for it, and turns taps into orders for the hero.
///
/// It is a direct child of an overlay canvas. Its child 0 holds the default, action and walk icons.
class PlayerCursor final : public Component {
public:
    /// Cursor indices. A control shows the action icon, but takes its taps itself.
    static constexpr int kOverControl = -1;
    static constexpr int kOverNothing = 0;
    static constexpr int kOverObject = 1;
    static constexpr int kOverBand = 2;

    static inline Ref<PlayerCursor> Instance;

    std::unique_ptr<Inputactions> inputAction;

    void Describe(Fields& fields) override { FIELDS(canvasCast); }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// Hands the pointer to an overlay, or back. A scene load hands it back too.
    void CanvasCast(bool isCanvasCast);
    /// The menu's own hold on the pointer: the world has it only while neither the menu nor an overlay does.
    void MenuCast(bool isMenuCast);
    bool IsCanvasCast() const { return canvasCast; }
    bool IsMenuCast() const { return menuCast; }
    bool WorldHasPointer() const { return !canvasCast && !menuCast; }

    bool isZoom() const;

    void SetCursor(int newCursorIndex);
    /// Carries out a tap on the current pick.
    void Action();

    int CurrentCursorIndex() const { return currentCursorIndex; }
    Vec2 ScreenPoint() const { return node->LocalPosition(); }
    Vec2 WorldPoint() const;

private:
    void LoadSceneConfiguration(const SceneInfo& scene);
    void SceneSettings();

    int PickInWorld();
    Ref<IActionObject> PickMarker(Vec2 point) const;
    bool Offers(const Collider& collider) const;
    bool IsOverControl() const;
    void FitIcons();

    bool CanOrderHero() const;
    void ActionStarted();
    void ActionPerformed();
    void ActionCanceled();

    List<Ref<Node>> cursorList;
    int currentCursorIndex = kOverNothing;
    bool canvasCast = false;
    bool menuCast = false;
    Ref<Player> player;
    Ref<Rigidbody> goRigidbody;
    Ref<IActionObject> iao;
};

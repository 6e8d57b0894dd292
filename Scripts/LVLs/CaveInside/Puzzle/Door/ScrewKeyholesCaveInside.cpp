#include "Scripts/LVLs/CaveInside/Puzzle/Door/KeyDoorPuzzleCaveInside.h"

/// The keyholes along the rim above a screw, clear of the keys that hang from it, one for each key of its group. An empty one waits, breathing, with the
/// shadow of the key it wants; a fitted key lights its hole in its own colour. Pulled while holes are still empty,
/// the screw rattles in place and its empty holes flash, and it does not turn.
class ScrewKeyholesCaveInside final : public Component, public PointerHandler {
public:
    Ref<Node> holes;

    void Describe(Fields& fields) override { FIELDS(holes); }

    void Start() override {
        screw = node->Get<ScrewDoorPuzzleCaveInside>();
        screwGroup = node->Get<CanvasGroup>();
        holesGroup = holes->Get<CanvasGroup>();
        Sprite shape;
        for (const auto& key : node->GetInParents<DoorPuzzleCaveInside>()->node->GetAllInChildren<KeyDoorPuzzleCaveInside>()) {
            if (key->screw != screw) continue;
            shape = key->topImage->sprite;
            ++count;
        }
        for (int i = 0; i < holes->ChildCount(); ++i) {
            Node& hole = *holes->Child(i);
            hole.SetActive(i < count);
            const float degrees = 90 + kSpreadDegrees * (static_cast<float>(count - 1) / 2 - static_cast<float>(i));
            hole.SetLocalPosition(Heading(degrees) * kRadius);
            hole.Find("Key")->Get<Image>()->sprite = shape;
        }
    }

    void LateUpdate() override {
        holesGroup->alpha = screwGroup->alpha;  // they go with a falling screw
        breath += Time::Delta() * kBreathsASecond * 2 * kPi;
        flash = std::max(0.0f, flash - Time::Delta() / kFlashSeconds);
        const float wait = (1 + std::sin(breath)) / 2;
        const int fitted = screw->node->ChildCount();
        for (int i = 0; i < count; ++i) {
            Node& hole = *holes->Child(i);
            Image& key = *hole.Find("Key")->Get<Image>();
            Image& glow = *hole.Find("Glow")->Get<Image>();
            if (i < fitted) {
                key.color = screw->node->Child(i)->Find("Head")->Get<Image>()->color;
                glow.color = kGlow.WithAlpha(0.9f);
                hole.SetLocalScale(1);
            } else {
                key.color = kShadow.WithAlpha(0.12f + 0.25f * wait + 0.6f * flash);
                glow.color = kGlow.WithAlpha(0.1f + 0.3f * wait + 0.6f * flash);
                hole.SetLocalScale(1 + 0.06f * wait + 0.3f * flash);
            }
        }
    }

    void OnPointerDown(const PointerEvent&) override {
        Pass();
        if (screw->isActive || !screwGroup->blocksRaycasts) return;
        flash = 1;
        if (!isRattling) restAngle = screw->node->Angle();
        RestartRoutine(rattling, C_Rattle());
    }

private:
    /// On the rim of the screw's well, outside the arrow's rings.
    static constexpr float kRadius = 336;
    static constexpr float kSpreadDegrees = 20;
    static constexpr float kBreathsASecond = 0.6f;
    static constexpr float kFlashSeconds = 0.6f;
    static constexpr float kRattleSeconds = 0.45f;
    static constexpr float kRattleDegrees = 7;
    static constexpr float kRattlesASecond = 11;
    static constexpr Color kGlow{1, 0.91f, 0.66f, 1};
    static constexpr Color kShadow{0.55f, 0.6f, 0.8f, 1};

    /// Shakes the screw about where it stands, as a stuck one does, and leaves it exactly there.
    Routine C_Rattle() {
        isRattling = true;
        for (float t = 0; t < kRattleSeconds && !screw->isActive; t += Time::Delta()) {
            const float left = 1 - t / kRattleSeconds;
            screw->node->SetAngle(restAngle + kRattleDegrees * left * std::sin(t * kRattlesASecond * 2 * kPi));
            co_await NextFrame();
        }
        screw->node->SetAngle(restAngle);
        isRattling = false;
    }

    Ref<ScrewDoorPuzzleCaveInside> screw;
    Ref<CanvasGroup> screwGroup, holesGroup;
    int count = 0;
    float breath = 0, flash = 0, restAngle = 0;
    bool isRattling = false;
    RoutineHandle rattling;
};
COMPONENT(ScrewKeyholesCaveInside);

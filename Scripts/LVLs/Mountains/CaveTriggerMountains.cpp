#include "Scripts/Game.h"

/// A passage through the mountain, one way: the hero and the bee go in at one mouth and come out of another.
class CaveTriggerMountains final : public ActionObjectBee {
public:
    /// A mouth: the rock that hides them, whose children are the points outside and inside it.
    struct Cave {
        Ref<Node> transform;
        /// What hangs on the rock, and must come forward with it.
        List<Ref<SortingGroup>> sortingGroupArray;

        Ref<SpriteRenderer> spriteRenderer;
        List<Ref<Node>> posArray;

        void Describe(Fields& fields) { FIELDS(transform, sortingGroupArray); }
        Vec2 Outside() const { return posArray[0]->Position(); }
        Vec2 Inside() const { return posArray[1]->Position(); }
    };

    Cave enterCave;
    Cave exitCave;
    float charactersScale = 1;
    AudioClip inAC;
    AudioClip outAC;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(enterCave, exitCave, charactersScale, inAC, outAC);
    }

    void Start() override {
        ActionObjectBee::Start();
        beeTargetT = player->node->Find("BeeTarget");
        beeTargetDefPos = beeTargetT->LocalPosition();
        CavePrepare(enterCave);
        CavePrepare(exitCave);
    }

    void StartAction() override {
        player->Freez();
        bee->ActiveBee();
        StartRoutine(Action());
    }

private:
    static constexpr int kOverHeroOrder = 5;
    static constexpr Vec2 kBeeTuckedIn{1, 2};
    static constexpr float kInsideSeconds = 2;

    Routine Action() {
        co_await player->C_MoveTowards(enterCave.Outside());
        const int enterOrder = ExchangeOrder(enterCave, kOverHeroOrder);
        beeTargetT->SetLocalPosition(kBeeTuckedIn);
        PlaySound(inAC);
        co_await player->C_MoveTowards(enterCave.Inside());

        SetCharactersActive(false);
        ExchangeOrder(enterCave, enterOrder);
        const int exitOrder = ExchangeOrder(exitCave, kOverHeroOrder);
        player->SetSize(charactersScale);
        bee->SetSize(charactersScale);
        player->node->SetPosition(exitCave.Inside());
        bee->node->SetPosition(exitCave.Inside());
        co_await Seconds(kInsideSeconds);

        beeTargetT->SetLocalPosition(beeTargetDefPos);
        SetCharactersActive(true);
        PlaySound(outAC);
        co_await player->C_MoveTowards(exitCave.Outside());
        ExchangeOrder(exitCave, exitOrder);
        co_await NextFrame();
        player->UnFreez();
    }

    static void CavePrepare(Cave& cave) {
        cave.spriteRenderer = cave.transform->Get<SpriteRenderer>();
        cave.posArray = cave.transform->Children();
    }

    static void SetSortingOrder(const List<Ref<SortingGroup>>& sortingGroupArray, int sortingOrder) {
        for (const Ref<SortingGroup>& group : sortingGroupArray) group->sortingOrder = sortingOrder;
    }

    /// Gives the mouth and its groups an order, and returns the one that the mouth had.
    static int ExchangeOrder(const Cave& cave, int sortingOrder) {
        SetSortingOrder(cave.sortingGroupArray, sortingOrder);
        return std::exchange(cave.spriteRenderer->sortingOrder, sortingOrder);
    }

    void SetCharactersActive(bool isActive) {
        player->node->SetActive(isActive);
        bee->node->SetActive(isActive);
    }

    Ref<Node> beeTargetT;
    Vec2 beeTargetDefPos{0};
};
COMPONENT(CaveTriggerMountains);

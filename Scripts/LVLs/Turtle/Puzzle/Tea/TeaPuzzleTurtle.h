#pragma once

#include "Scripts/Game.h"

/// The overlay on which a cup is brewed for each of the three frogs: leaves, then tea or milk, then something sweet.
/// Every item pours from one tap until the next, and what it poured is judged against the marker afterwards.
class TeaPuzzleTurtle final : public Component {
public:
    /// Something that pours.
    struct Item {
        Ref<Node> transform;
        /// Its lid, if it has one.
        Ref<Node> topT;
        Ref<CanvasGroup> canvasGroup;
        Vec2 showPos{0};
        Vec2 hidePos{0};
        float endAngle = 0;
        float topEndAngle = 0;
    };

    struct Liquid {
        /// Of its drops.
        Color color;
        /// Of the brew, once it is in the cup.
        Color waterColor;
        float minScale = 1;
        float maxScale = 1;
        /// The seconds between drops, on which the rise for each drop also depends.
        float timeStep = 0.1f;

        void Describe(Fields& fields) { FIELDS(color, waterColor, minScale, maxScale, timeStep); }
    };

    static constexpr int kLeavesPerLayer = 10;
    static constexpr int kFullLevel = 700;
    static constexpr int kTolerance = 30;
    /// How many drops are on their way before the level answers.
    static constexpr int kTeaDropsInFlight = 20;
    static constexpr int kSweetDropsInFlight = 30;

    /// Twice the number of cups served, and one more while a cup is in the making.
    int phaseIndex = 0;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> liquidCameraGO, liquidCanvasGO, liquidImageGO;
    Ref<Node> lineT;
    /// What the step asks for: layers of leaves, or a level.
    int target = 0;
    Ref<Button> closeButton;
    Ref<Node> puzzleTrggerGO;
    Ref<Collider> glassesPuzzleTriggerCollider2D;

    Ref<Node> jarT;
    /// For the second and the third cup.
    List<Sprite> jarSpriteArray;
    Ref<Node> teaSpawnerT;
    /// Its children are the leaves where they come to rest, layer by layer from the bottom.
    Ref<Node> teasT;
    List<Sprite> strawberryTeaSpriteArray, greenTeaSpriteArray;

    Ref<RawImage> liquidRawImage;
    /// The surface, whose local y is the level.
    Ref<Node> liquidColliderT;
    Ref<Image> liquidImage;
    Ref<Node> liquidPrefab;
    int liquidPoolSize = 100;
    /// The level as a share of the cup.
    float liquidTime = 0;
    /// Where in the pool a pour goes on when it has passed the end.
    int dropLiquidCount = 0;
    Ref<Node> secondItemSpawnerT, thirdItemSpawnerT;

    Ref<Node> teaPotT, jugT, honeyPotT, caramelT;
    Liquid blackTeaLiquid, greenTeaLiquid, milkLiquid, honeyLiquid, jamLiquid, caramelLiquid;
    /// One for each image beneath the honey pot.
    List<Sprite> jamSpriteArray;

    Ref<Skeleton> tableSA;
    List<Ref<Skeleton>> frogSAList, frogBubbleSAList;

    bool isWin = false;
    int teaLayerIndex = 0;
    /// Whether that step's item is pouring and has not been asked to stop.
    bool isFirstItemAction = false, isSecondItemAction = false, isThirdItemAction = false;

    /// The loops of leaves, of tea and of anything sticky.
    List<AudioClip> audioClipArray;
    AudioClip rightAC, wrongAC;

    void Describe(Fields& fields) override;
    void Start() override;

    void ActivePuzzle();
    void ClosePuzzle();
    void LiquidSetActive(bool isActive);
    void TeaChange(const List<Sprite>& spriteArray);

    void JarAction();
    void TeaPotAction(const Item& item, const Liquid& liquid);
    void HoneyPotAction(const Liquid& liquid);
    void CaramelAction();
    void RestartTeas();
    void RestartLiquid(const Liquid& liquid);

    float Level() const { return liquidColliderT->LocalPosition().y; }

private:
    static constexpr Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};
    static constexpr float kItemSeconds = 1;
    static constexpr float kEmptyingSeconds = 0.5f;
    /// The marker's zero lies this far above the bottom of the cup.
    static constexpr float kMarkerOffset = 108;

    enum Cup { kBlackTea, kMilkTea, kGreenTea, kCups };
    static constexpr int kLeavesLoop = 0, kTeaLoop = 1, kSweetLoop = 2;

    int CurrentCup() const { return phaseIndex / 2; }
    bool IsNewCup() const { return phaseIndex % 2 == 0 && CurrentCup() < kCups; }
    const Item& SecondItem() const { return CurrentCup() == kMilkTea ? jugItem : teaPotItem; }

    void BuildItems();
    void BindButtons();
    void SetUpCup();
    Routine C_ActivePuzzle();
    Routine C_ShowHide(bool isShow);
    Routine C_ClosePuzzle();
    Routine C_WinPuzzle(Item item);

    Routine C_ShowItem(Item item, bool isShow);
    Routine C_Tilt(Item item, float startAngle, float endAngle);
    Routine C_Verdict(bool isRight);
    Routine C_LineColor(Color endColor);
    Routine C_MoveLinePos(float endY);
    void Sound(bool isPlay, AudioClip audioClip);
    Routine C_Sound(bool isPlay);

    void GatherLeaves();
    Routine C_JarAction();
    Routine C_ItemWithTopStartAction(Item item);
    Routine C_ItemWithTopStopAction(Item item);
    Routine C_StartTeaFall();
    Routine C_TeaFall(Ref<Node> teaT, Vec2 endPos);
    Routine C_RestartJar();
    Routine C_PrepareSecondItem();

    void BuildPool();
    void SetLiquidTime(float value);
    int NextDrop(int liquidIndex) const;
    Routine C_TeaPotAction(Item item, Liquid liquid);
    Routine C_StartWaterFall(Item item, Liquid liquid);
    Routine C_LiquidAlpha(int liquidIndex);
    Routine C_TeaPotStopAction(Item item, Liquid liquid);
    Routine C_RestartTeaPot(Ref<CanvasGroup> itemCG, Liquid liquid);
    Routine C_PrepareThirdItem(Ref<CanvasGroup> itemCG);
    Routine C_TeaColor(Color endColor);

    void JudgeSweetener(const Item& item);
    Routine C_HoneyPotAction(Liquid liquid);
    Routine C_HoneyPotStartAction(Item item);
    Routine C_HoneyPotStopAction(Item item);
    Routine C_CaramelAction();
    Routine C_StartHoneyFall(Liquid liquid);

    Ref<Image> lineImage, jarImage;
    Item jarItem, teaPotItem, jugItem, honeyPotItem, caramelItem;
    Ref<CanvasGroup> teasCG;
    List<Ref<Node>> teaTArray;
    List<Vec2> teaPosArray;
    List<Ref<Image>> teaImageArray;

    Ref<Collider> liquidCollider;
    List<Ref<Rigidbody>> liquidRBArray;
    List<Ref<Image>> liquidImageArray;
    /// For each drop, the last fade that a pour of tea began, if there ever was one.
    List<std::optional<RoutineHandle>> liquidAlphaCoroutineArray;
    float liquidAlphaSpeed = 1;
    Liquid teaLiquid, sweetLiquid;
    float startLiquidThirdItemPosY = 0;
    /// From the start of a sweetener's pour until it is judged.
    bool isSweetening = false;

    Ref<AudioSource> audioSource;
    RoutineHandle openingCoroutine, firstItemActionCoroutine, secondItemActionCoroutine;
    RoutineHandle soundCoroutine, volumeChangeCoroutine;
};

/*
 * Builds a random gear puzzle and watches it until it is solved. SequenceGear grows a chain, makes
 * a gear and a holder for each link, adds decoy holders, and hides one gear past the first until
 * it has been found. While the puzzle is open, C_Action starts each frame's turn at mainGear, and
 * rotatedGears then decides both the win and which gears look dull. C_Show hides the hero's own
 * skeleton while the door's animation stands in for him, and C_Hide brings it back.
 */
#include "Scripts/LVLs/Mill/GearsPuzzleMill.h"

#include "Scripts/LVLs/Mill/GearChain.h"

COMPONENT(GearsPuzzleMill);

namespace {

/// Of a body at scale 1.
constexpr float kBodyRadius = 50;
constexpr float kToothReach = 20;
constexpr int kDecoyColumns = 9;
constexpr int kDecoyRows = 6;
constexpr Vec2 kFirstDecoy{-900, -600};
constexpr Vec2 kDecoyStep{225, 240};
constexpr int kDecoyJitter = 100;
constexpr float kHolderSpacing = 200;
constexpr float kCabinDownSeconds = 5;
/// The blue of the gear that lies by the robot and is drawn on the board's note; no other gear wears it.
constexpr Color kLostMetal{.5f, .59f, .88f};
/// The landing light breathes, so that it reads as a light and not as one more holder.
constexpr float kLandingBeat = 7;
constexpr float kLandingSwell = .14f;

Ref<Node> Instantiate(const Node& original, Node* parent) {
    const Ref<Node> copy = original.Clone(parent);
    copy->SetActive(true);
    return copy;
}

}  // namespace

void GearsPuzzleMill::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    FIELDS(gearTemplate, bodyTemplate, toothTemplate, holderTemplate, gearsT, boardGearsT, holdersT, GearGenerateButton,
           radiusFactor, bodyRadiusFactor, speed, lostGearItemGO, lostGearItemTriggerGO, doorSA, doorQuorinHandT,
           puzzleTriggerGO, topElevatorTrigger, bottomEvatorTriggerGO, winAC, Optional(landingT));
}

void GearsPuzzleMill::PreparePuzzle() {
    HideLanding();
    GearGenerateButton->onClick.Add(this, &GearsPuzzleMill::SequenceGear);
    bottomEvatorTriggerGO->SetActive(false);
    lostGearItemTriggerGO->SetActive(false);
    SequenceGear();
}

void GearsPuzzleMill::SequenceGear() {
    for (const Ref<Node>& layer : {gearsT, boardGearsT, holdersT}) {
        for (Node* child : layer->Children()) child->Destroy();
    }
    gearList.clear();
    holderList.clear();

    List<GearChain::Link> chain;
    // Grow may return an empty chain, so it is called until it yields one. The counter adds up the
    // tries of all calls, the successful ones included.
    for (; chain.empty(); ++sequenceGearCounter)
        chain = GearChain::Grow([this](int cogCount) { return RadiusOf(cogCount); });
    Log::Info(Concat("SequenceGear count: ", sequenceGearCounter));

    for (const GearChain::Link& link : chain) {
        const Ref<GearGearsPuzzleMill> gear = gearList.emplace_back(GearGenerate(link.cogCount));
        // The link is a reference into the chain, so comparing addresses finds both ends without
        // an index. These two gears stand at their places from the start; the others wait at the
        // stack.
        const bool isFixed = &link == &chain.front() || &link == &chain.back();
        gear->node->SetLocalAngle(link.angle);
        gear->GearPrepare(this, isFixed ? link.position : GearChain::kStack);
        GearPrepare(*gear);
        // Comes after GearPrepare(*gear), which makes the body and sets bodyImage. Without
        // raycasts on its body, an end gear is not picked up by it.
        gear->bodyImage->raycastTarget = !isFixed;
        // The local position keeps its numbers and still means the same place, because the layers
        // share one frame.
        if (isFixed) gear->node->SetParent(boardGearsT, Keep::Local);
        HolderGenerate(link.position);
    }
    // Runs after the loop, so that the decoys are tested against the whole chain's holders.
    HoldersGenerate();

    mainGear = gearList[0];
    // The range starts at 1, so the driving gear is not the one that gets lost.
    lostGearGO = gearList[Random::Range(1, gearList.Count() - 1)]->node;
    lostGearGO->SetActive(false);
    const Ref<Image> ring = lostGearGO->Get<GearGearsPuzzleMill>()->radiusImage;
    for (const Ref<Image>& picture : lostGearGO->GetAllInChildren<Image>()) {
        if (picture != ring) picture->color = kLostMetal;
    }
}

float GearsPuzzleMill::RadiusOf(int cogCount) const {
    // With the default factors, 8 teeth give 8 / 4 * 1 * 50 + 20 = 120: a rim of 100 and 20 more
    // for the teeth. The chain is grown with this same function, so the gears fit the spacing it
    // was laid out for.
    return static_cast<float>(cogCount) / radiusFactor * bodyRadiusFactor * kBodyRadius + kToothReach;
}

Ref<GearGearsPuzzleMill> GearsPuzzleMill::GearGenerate(int cogCount) {
    const Ref<GearGearsPuzzleMill> gear = Instantiate(*gearTemplate, gearsT)->Get<GearGearsPuzzleMill>();
    gear->cogCount = cogCount;
    gear->radius = RadiusOf(cogCount);
    gear->goCollider->radius = gear->radius + GearChain::kMeshGap;
    return gear;
}

void GearsPuzzleMill::GearPrepare(GearGearsPuzzleMill& gear) {
    // Each size has a metal of its own, so that neighbours are told apart.
    constexpr Color kMetals[] = {{1, .8f, .36f}, {.5f, .82f, .76f}, {.98f, .58f, .38f}, {.86f, .62f, .7f}};
    // Halving first gives even counts in a row different metals: 6, 8, 10 and 12 teeth take
    // entries 3, 0, 1 and 2, and 14 comes round to 3 again. An odd count shares the metal of the
    // even one below it.
    const Color metal = kMetals[gear.cogCount / 2 % std::ssize(kMetals)];
    const float rim = gear.radius - kToothReach;
    for (int i = 0; i < gear.cogCount; ++i) {
        const float angle = 360 * static_cast<float>(i) / static_cast<float>(gear.cogCount);
        const Ref<Node> tooth = Instantiate(*toothTemplate, gear.node);
        tooth->SetLocalAngle(angle);
        // Tooth 0 sits at the top. With 8 teeth the next is 45 degrees further round and is turned
        // by the same 45, so each keeps the same side to the body.
        tooth->SetLocalPosition(rim * Heading(angle + 90));
        tooth->Get<Image>()->color = metal;
    }
    const Ref<Node> body = Instantiate(*bodyTemplate, gear.node);
    body->SetLocalScale(rim / kBodyRadius);
    gear.bodyImage = body->Get<Image>();
    gear.bodyImage->color = metal;
}

void GearsPuzzleMill::HolderGenerate(Vec2 localPosition) {
    holderList.emplace_back(Instantiate(*holderTemplate, holdersT))->SetLocalPosition(localPosition);
}

void GearsPuzzleMill::HoldersGenerate() {
    for (int column = 0; column < kDecoyColumns; ++column) {
        for (int row = 0; row < kDecoyRows; ++row) {
            // Before the jitter the grid spans -900 to 900 across and -600 to 600 in height.
            Vec2 place = kFirstDecoy + kDecoyStep * Vec2(column, row);
            place.x += static_cast<float>(Random::Range(-kDecoyJitter, kDecoyJitter));
            place.y += static_cast<float>(Random::Range(-kDecoyJitter, kDecoyJitter));
            const auto isNear = [&](const Node* holder) {
                return Distance(holder->LocalPosition(), place) < kHolderSpacing;
            };
            // Jitter can bring two cells that lie 225 apart to within 25 of each other, so a place
            // too near to any holder is dropped. HolderGenerate adds to holderList, so later cells
            // are tested against earlier decoys too, and the number of decoys varies.
            if (std::ranges::none_of(holderList, isNear)) HolderGenerate(place);
        }
    }
}

void GearsPuzzleMill::PrepareActivePuzzle() {
    RestartRoutine(turning, C_Action());
}

Routine GearsPuzzleMill::C_Show() {
    co_await player->C_MoveTowards(doorSA->node->Position());
    player->FaceRight();
    co_await EndOfFrame();

    player->skeletonAnimation->node->SetActive(false);
    // The exchange clears isFirst, so the item by the robot can be taken only after a first visit
    // to the door.
    if (std::exchange(isFirst, false)) lostGearItemTriggerGO->SetActive(true);
    if (isFindGear) {
        lostGearItemGO->SetParent(doorQuorinHandT);
        lostGearGO->SetActive(true);
    }
    co_await doorSA->Play(0, "open");
    co_await C_AlphaChange(canvasGroup, 1, Overlay::kFadeSeconds);

    // The flag is cleared here and not where it was first read, as the item must stay in the hand
    // while the door opens and the canvas fades in.
    if (std::exchange(isFindGear, false)) lostGearItemGO->SetActive(false);
    canvasGroup->blocksRaycasts = true;
    PlayPuzzle();
}

Routine GearsPuzzleMill::C_Hide() {
    HideLanding();
    co_await Puzzle::C_Hide();
    // Stopped after the base class has hidden the puzzle, so the gears keep turning until then.
    turning.Stop();
    co_await doorSA->Play(0, "close");
    player->skeletonAnimation->node->SetActive(true);
}

void GearsPuzzleMill::ShowLanding(Vec2 localPosition) {
    if (!landingT) return;
    landingT->SetActive(true);
    // The position is in the layers' frame; going through world space lets the light hang under
    // another parent.
    landingT->SetPosition(holdersT->ToWorld(localPosition));
}

void GearsPuzzleMill::HideLanding() {
    if (landingT) landingT->SetActive(false);
}

bool GearsPuzzleMill::CountAsTurned(const GearGearsPuzzleMill* gear) {
    // A gear reached twice in a frame is entered once, which is what makes the count comparable
    // with gearList.
    if (rotatedGears.Contains(gear)) return false;
    rotatedGears.push_back(gear);
    return true;
}

Routine GearsPuzzleMill::C_Action() {
    while (true) {
        rotatedGears.clear();
        if (mainGear) mainGear->GearRotation(nullptr, speed);
        // C_Win sets isWin before its first wait. The loop goes on while the puzzle closes, and
        // the flag keeps it from starting another win.
        if (!isWin && rotatedGears.Count() >= gearList.Count()) Win();
        // Only a gear on the board is dulled while nothing drives it: those waiting in the stack keep their own colours.
        for (GearGearsPuzzleMill* gear : gearList) gear->ShowTurning(rotatedGears.Contains(gear) || !gear->IsOnBoard());
        if (landingT && landingT->Active()) {
            // The scale swings between 0.86 and 1.14 about every 0.9 seconds, and replaces
            // whatever scale the light had.
            landingT->SetLocalScale(1 + kLandingSwell * static_cast<float>(std::sin(Time::Now() * kLandingBeat)));
        }
        co_await NextFrame();
    }
}

void GearsPuzzleMill::Win() {
    Log::Info("Win");
    PlaySound(winAC);
    StartRoutine(C_Win());
}

Routine GearsPuzzleMill::C_Win() {
    canvasGroup->blocksRaycasts = false;
    isWin = true;
    puzzleTriggerGO->SetActive(false);
    // Not awaited: the cabin takes its 5 seconds while the steps below close the puzzle.
    topElevatorTrigger->StartRoutine(topElevatorTrigger->C_ElevatorMove(kCabinDownSeconds));
    bottomEvatorTriggerGO->SetActive(true);
    co_await Seconds(1);
    co_await C_Hide();
    co_await Seconds(2);
    player->UnFreez();
    puzzleGO->SetActive(false);
}

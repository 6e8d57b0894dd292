/*
 * Runs the mending of the lantern as a stack, elementList, whose last entry is the top piece and
 * the only one in it that can be lifted. Start gives the pieces random looks, breaks two and lays
 * a whole copy of each aside. The pieces report through TakeElement and SetElement, and a full
 * stack with nothing broken in it wins. Winning and closing both hide the canvas, play the table's
 * animation and switch the node off.
 */
#include "Scripts/LVLs/Cave/Puzzle/LanternPuzzleCave.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(LanternPuzzleCave);

namespace {
constexpr Vec2 kLeftSpare{-800, -100};
constexpr Vec2 kRightSpare{800, -100};
constexpr int kLowerPieces = 2;
}  // namespace

void LanternPuzzleCave::Describe(Fields& fields) {
    FIELDS(lanternPlayerSA, quorinRapairTableSA, footstepsSound, catchFireflyTriggerArray, puzzleTrigger,
           centerSpriteArray, crystalSpriteArray, glassSpriteArray, holderSpriteArray, topBotSpriteArray,
           topSpriteArray, brokenSpriteArray, setACArray);
}

void LanternPuzzleCave::Start() {
    player = Player::Instance;
    canvasGroup = node->GetInParents<CanvasGroup>();
    Overlay::Conceal(canvasGroup);
    node->GetInChildren<Button>()->onClick.Add(this, &LanternPuzzleCave::Close);

    // The children must lie from the bottom up and agree with elementindex, since their order
    // becomes the stack. The spares do not exist yet, so they stay out of the list.
    elementList = node->GetAllInChildren<ElementLanternPuzzleCave>();
    const std::array looks{&centerSpriteArray, &crystalSpriteArray, &glassSpriteArray,
                           &holderSpriteArray, &topBotSpriteArray,  &topSpriteArray};
    for (int i = 0; i < kPieces; ++i) {
        // Must be stored before Break makes its copies, or the spares would not know their slot.
        elementList[i]->defLocalPos = elementList[i]->node->LocalPosition();
        elementList[i]->node->Get<Image>()->sprite = Random::Pick(*looks[i]);
    }
    // The two ranges do not meet, so two different pieces break: one of 0 and 1, and one from 2
    // up.
    Break(Random::Range(0, kLowerPieces), kLeftSpare);
    Break(Random::Range(kLowerPieces, kPieces), kRightSpare);
    // Done after the cloning, so that the spares can be taken from the start.
    for (int i = 0; i < kPieces - 1; ++i) elementList[i]->interactable = false;
    node->SetActive(false);
}

void LanternPuzzleCave::Break(int index, Vec2 sparePlace) {
    ElementLanternPuzzleCave& element = *elementList[index];
    // Copied while the piece is still whole; after the next two steps the spare would be broken
    // too.
    element.node->Clone(element.node->Parent())->SetLocalPosition(sparePlace);
    element.node->Get<Image>()->sprite = brokenSpriteArray[element.elementindex];
    element.isBroken = true;
}

void LanternPuzzleCave::ActivePuzzle() {
    PlayerCursor::Instance->CanvasCast(true);
    StartRoutine(C_Show());
}

Routine LanternPuzzleCave::C_Show() {
    player->Freez();
    co_await Overlay::C_Show(canvasGroup);
}

void LanternPuzzleCave::PlaySetSound() const {
    // Each draw but the last has its own statement, because C++ leaves the order of arguments
    // open.
    const AudioClip clip = Random::Pick(setACArray);
    const float volume = Random::Range(0.8f, 1.0f);
    PlaySound(clip, volume, Random::Range(0.8f, 1.0f));
}

void LanternPuzzleCave::TakeElement(ElementLanternPuzzleCave* element) {
    PlaySetSound();
    // A piece from the bench is not in the stack, so lifting it makes a sound and changes nothing
    // else.
    if (elementList.empty() || elementList.back() != element) return;
    elementList.pop_back();
    if (!elementList.empty()) elementList.back()->interactable = true;
}

bool LanternPuzzleCave::SetElement(ElementLanternPuzzleCave* element) {
    // Only the next piece up fits: with two in place, it must be index 2. A broken one is accepted
    // too, and just keeps WinCheck from passing.
    if (element->elementindex != elementList.Count()) return false;
    PlaySetSound();
    // The piece underneath is locked until the new one is lifted again.
    if (!elementList.empty()) elementList.back()->interactable = false;
    elementList.push_back(element);
    WinCheck();
    return true;
}

void LanternPuzzleCave::WinCheck() {
    if (elementList.Count() < kPieces) return;
    isWin = std::ranges::none_of(elementList, [](const ElementLanternPuzzleCave* each) { return each->isBroken; });
    if (isWin) StartRoutine(C_Win());
}

Routine LanternPuzzleCave::C_Win() {
    SolvedFlourish::Show(*node);
    co_await Overlay::C_Hide(canvasGroup);
    co_await quorinRapairTableSA->Play(0, "take_lantern");

    quorinRapairTableSA->node->SetActive(false);
    lanternPlayerSA->node->SetActive(true);
    footstepsSound->SubscribeToEvent(lanternPlayerSA);
    puzzleTrigger->SetActive(false);
    player->skeletonAnimation = lanternPlayerSA;
    // From now on a tap on a firefly catches it, where before he only held up the broken lantern.
    for (CatchFireflyTriggerCave* firefly : catchFireflyTriggerArray) firefly->FixLantern();
    Overlay::ReturnInput();
    node->SetActive(false);
}

void LanternPuzzleCave::Close() {
    // Asks the children and not elementList, because a held piece has already left the stack and a
    // spare may never have been in it.
    const bool isHeld = std::ranges::any_of(node->GetAllInChildren<ElementLanternPuzzleCave>(),
                                            [](const ElementLanternPuzzleCave* each) { return each->IsHeld(); });
    if (IsOpen() && !isHeld) StartRoutine(C_Close());
}

Routine LanternPuzzleCave::C_Close() {
    co_await Overlay::C_Hide(canvasGroup);
    co_await quorinRapairTableSA->Play(0, "take_lantern_broken");

    quorinRapairTableSA->node->SetActive(false);
    player->UnFreez();
    // The stack is left as it stands, so the next visit goes on from here.
    node->SetActive(false);
}

/*
 * Plays the cave level, where an open lantern or firefly puzzle takes the whole step and the moth
 * quiz comes next. Otherwise the hero walks about, trying the actions in a fixed order until one
 * succeeds. Winning the quiz leads on to the lantern and the fireflies, and winning the pairs
 * leads to the exit. Progress is read from the puzzles themselves, and Once marks the detours made
 * for extras.
 */
#include "Scripts/LVLs/Cave/FigurePuzzleCave.h"
#include "Scripts/LVLs/Cave/Puzzle/LanternPuzzleCave.h"
#include "Tests/Playtest/Solver.h"

namespace CaveSolver {

using Piece = ElementLanternPuzzleCave;

/// Null while it is switched off.
const Component* Object(const char* name) {
    const Ref<Node> node = Scenes::FindNode(name);
    return node ? dynamic_cast<const Component*>(node->GetInChildren<IActionObject>().Get()) : nullptr;
}

/// With `--extras` it guesses wrong once.
bool PickAMoth(Driver& play, const FigurePuzzleCave& quiz) {
    if (!play.CanPress(quiz.closeButton->node)) return false;
    play.Wait(1);
    // The bool adds 1 for a wrong guess, and the modulo wraps it: with winIndex 2 of 3 answers, 3
    // % 3 picks answer 0.
    const int pick = quiz.winIndex + (play.Extras() && play.Once("guess"));
    return play.Press(quiz.answerArray[pick % quiz.answerArray.Count()].canvasGroup->node);
}

constexpr Vec2 kOutOfTheWay{0, -620};

/// Each piece has its own place on the felt, where it covers no other.
Vec2 BenchPlace(const Piece& piece) {
    // Places 0 to 3 form the upper row and 4 to 7 the lower. Broken pieces take 6 or 7, so whole
    // pieces need indexes below 6 to keep a place to themselves. A whole piece 5 lands in column 5
    // % 4 = 1, at (800, -400).
    constexpr std::array kColumns{-800.0f, 800.0f, -1480.0f, 1480.0f};
    const int place = piece.isBroken ? 6 + (piece.elementindex > 1) : piece.elementindex;
    return {kColumns[place % 4], place < 4 ? -100 : -400};
}

// Clears loose pieces to the bench, takes the stack apart if it holds something wrong, and then
// builds it up. It makes one successful drag per call and waits while a piece is moving.
void MoveAPiece(Driver& play, const LanternPuzzleCave& lantern) {
    const List<Ref<Piece>> pieces = lantern.node->GetAllInChildren<Piece>();
    if (!lantern.IsOpen() || std::ranges::any_of(pieces, [](const Piece* each) { return each->IsMoving(); })) return;
    const auto move = [&](const Piece& piece, Vec2 place) {
        return play.Drag(piece.node, Camera::Main()->WorldToScreen(piece.node->Parent()->ToWorld(place)));
    };

    const auto& stack = lantern.elementList;
    bool mustUnstack = std::ranges::any_of(stack, [](const Piece* each) { return each->isBroken; });
    for (const Ref<Piece>& piece : pieces) {
        if (stack.Contains(piece) || Distance(piece->node->LocalPosition(), BenchPlace(*piece)) < 60) continue;
        if (move(*piece, BenchPlace(*piece))) return;
        // The drag failed, so something may lie on top. A loose cover is pushed aside; one that
        // belongs to the stack means the stack must come apart.
        const Ref<Piece> cover = Graphic::RaycastAll(ScreenPosition(*piece->node))[0]->Get<Piece>();
        if (cover && !stack.Contains(cover) && move(*cover, kOutOfTheWay)) return;
        mustUnstack = true;  // it lies hidden behind the stack
    }
    if (mustUnstack && !stack.empty()) return void(move(*stack.back(), BenchPlace(*stack.back())));

    // The stack grows in index order: with two pieces on it, the whole piece with index 2 goes
    // next.
    for (const Piece* piece : pieces) {
        if (!piece->isBroken && piece->elementindex == stack.Count()) return void(move(*piece, piece->defLocalPos));
    }
}

/// With `--extras` its first try is a wrong one.
void OpenAFirefly(Driver& play, const FireflyPuzzleCave& pairs) {
    if (!pairs.canvasGroup->interactable) return;
    const bool errs = pairs.selectFirefly && play.Extras() && play.Once("mismatch");
    for (const auto& firefly : pairs.fireflyArray) {
        // Normally skips fireflies whose number differs from the selected one; when erring, skips
        // those that match. With 3 selected and `errs` false, a 5 is skipped and a 3 is tried.
        if (pairs.selectFirefly && (firefly.number == pairs.selectFirefly->number) == errs) continue;
        if (firefly.button->interactable && play.Press(firefly.button)) return;
    }
}

/// Goes into the light beneath the first that is left, and waits there for it to shine.
bool Catch(Driver& play, const FigurePuzzleCave& quiz) {
    for (const CatchFireflyTriggerCave* firefly : quiz.catchFireflyTriggerArray) {
        if (!firefly->node->ActiveInHierarchy()) continue;
        const Vec2 place{firefly->node->Position().x - 1, Player::Instance->node->Position().y};
        // Walks until within one unit of the place, then taps. The comma makes a successful tap
        // wait a second and still yield true.
        return Distance(Player::Instance->node->Position(), place) > 1
                   ? play.WalkTo(place)
                   : play.TapObject(firefly) && (play.Wait(1), true);
    }
    return false;
}

void Step(Driver& play) {
    const Ref<FigurePuzzleCave> quiz = Scenes::Find<FigurePuzzleCave>();
    const Ref<LanternPuzzleCave> lantern = Scenes::Find<LanternPuzzleCave>();
    const Ref<FireflyPuzzleCave> pairs = Scenes::Find<FireflyPuzzleCave>();
    if (lantern->node->Active()) return MoveAPiece(play, *lantern);
    if (pairs->node->Active()) return OpenAFirefly(play, *pairs);
    if (PickAMoth(play, *quiz) || !play.HeroIsFree()) return;

    if (pairs->isWin) return void(play.Use<ExitTriggerCave>());
    if (play.Use(Object("ShakeBushes")) || play.Use(Object("Knock"))) return;
    if (!quiz->isWin) return void(play.Use(Object("Talk")));
    // These run from left to right and stop at the first success, so a later action is tried only
    // when the earlier ones cannot be done.
    if (play.Use(Object("SendBee")) || play.Visit<ExitTriggerCave>() || play.Use(Object("Repair"))) return;
    if (play.Extras() && play.Once("advice") && play.Use(Object("Talk"))) return;
    play.Use<LanternFireflysPuzzleTriggerCave>() || Catch(play, *quiz);
}

}  // namespace CaveSolver

SOLVER(Cave) {
    CaveSolver::Step(play);
}

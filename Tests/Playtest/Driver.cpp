/*
 * Plays the game through pointer and menu input, as a player's hands would, while running its
 * frames. Callers ask to use, visit, press, drag or walk; these check sight and reach, move the
 * pointer and then press. Waiting means running frames, so objects can vanish or move during
 * nearly every action, and the longer ones hold a Ref and look again. All presses go through
 * PressWhenRested, which spaces them by the time of the last one.
 */
#include "Tests/Playtest/Driver.h"

namespace {

constexpr float kPressSeconds = 0.06f;
// Longer than the delay within which a second tap would count as a double tap.
constexpr float kAfterWorldTap = 0.4f;
// The view moves on as the hero walks, and a new tap reaches further.
constexpr float kSecondsPerWalkTap = 2;
// In seconds; ends a walk that does not arrive.
constexpr float kLongestWalk = 40;
constexpr float kNearEnough = 0.35f;

// A bee is used through the collider of its parent, anything else through its own.
const Collider* ZoneOf(const Component& object) {
    return (dynamic_cast<const ActionObjectBee*>(&object) ? object.node->Parent().Get() : object.node)->Get<Collider>();
}

const Node* WalkPointOf(const Component& object) {
    if (const auto* action = dynamic_cast<const ActionObjectBee*>(&object)) return action->targetTransform;
    if (const auto* action = dynamic_cast<const ActionObject*>(&object)) return action->targetTransform;
    return nullptr;
}

}  // namespace

// The hands get a way to run frames, so the game goes on while the pointer travels.
Driver::Driver(Run& run) : run(run), hands(run.settings.input, [&run] { run.Frame(); }) {}

bool Driver::HeroIsFree() const {
    const Player* hero = Player::Instance;
    return hero && hero->ActiveAndEnabled() && !hero->isFreezed && PlayerCursor::Instance->WorldHasPointer();
}

void Driver::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

// The condition is tested before the clock, so it counts even when time is up, and a zero or
// negative time runs no frame. The 1e-4 absorbs rounding in summed frame times, which could
// otherwise cost one frame more.
bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (const double end = Time::Now() + seconds - 1e-4; !condition(); run.Frame()) {
        if (Time::Now() >= end) return false;
    }
    return true;
}

// An ActionObject needs the hero inside its zone; other objects need only an active collider,
// however far off. While the hero is frozen, those whose GetisHide is true are out of reach.
bool Driver::WithinReach(const Component& object) const {
    if (!object.node->ActiveInHierarchy() || !PlayerCursor::Instance->WorldHasPointer()) return false;
    if (Player::Instance->isFreezed && dynamic_cast<const IActionObject&>(object).GetisHide()) return false;
    if (dynamic_cast<const ActionObject*>(&object))
        return Player::Instance->node->Get<Rigidbody>()->IsTouching(ZoneOf(object));
    return object.node->Get<Collider>()->ActiveAndEnabled();
}

// Prefers the object's own walk point to its position, and gives nothing while the hero cannot be
// sent anywhere.
std::optional<Vec2> Driver::PlaceToUse(const Component& object) const {
    const Collider* zone = ZoneOf(object);
    if (!HeroIsFree() || !object.node->ActiveInHierarchy() || !zone->ActiveAndEnabled()) return {};
    const Node* walkPoint = WalkPointOf(object);
    return Sight::PlaceInside(*zone, (walkPoint ? walkPoint : object.node)->Position());
}

bool Driver::CanUse(const Component* object) const {
    return object && (WithinReach(*object) || PlaceToUse(*object));
}

// True means that the hero acted, not that the object was used: after a walk it may be out of view
// again, and the caller has to choose anew. Only a real use is entered in the used list.
bool Driver::Use(const Component* target) {
    if (!CanUse(target)) return false;
    // The walk runs many frames in which the object may be destroyed; the Ref then turns empty,
    // where the bare pointer would dangle.
    const Ref<const Component> object = target;
    const auto inView = [&] { return object && WithinReach(*object) && Sight::TapPoint(*object); };
    if (!inView()) {
        const auto place = PlaceToUse(*object);
        if (!place) return false;
        run.Note("walk to " + object->node->Path());
        if (!WalkUntil(*place, false, inView)) return false;
        Wait(kReactionSeconds);
        if (!inView()) return true;
    }
    run.Note("use " + object->node->Path());
    TapObject(object);
    used.push_back(object);
    Wait(kAfterWorldTap);
    WaitUntil([] { return !Player::Instance->isMove; }, kLongestWalk);
    return true;
}

bool Driver::Visit(const Component* object) {
    return Extras() && !used.Contains(object) && Use(object);
}

// Presses the button if it can; otherwise walks until it could be pressed and leaves the press to
// the next call.
bool Driver::TakeBonus(const Bonus* bonus) {
    if (!Extras() || !bonus || !bonus->node->ActiveInHierarchy() || bonus->isReceived()) return false;
    if (Press(bonus->button)) return Wait(1), true;
    return WalkUntil(bonus->node->Position(), false, [&] { return CanPress(bonus->button->node); });
}

bool Driver::WalkTo(Vec2 worldPoint, bool running) {
    return WalkUntil(worldPoint, running, [] { return false; });
}

// Returns whether at least one tap was made, even if the hero did not arrive.
bool Driver::WalkUntil(Vec2 worldPoint, bool running, const std::function<bool()>& arrived) {
    const auto there = [&] {
        const Vec2 hero = Player::Instance->node->Position();
        // Measured to the nearest reachable point, so a goal off the walkable ground still counts
        // as reached when the hero is as close as he can get.
        return Distance(hero, Navigation::NearestReachable(hero, worldPoint)) < kNearEnough;
    };
    bool walked = false;
    for (const double end = Time::Now() + kLongestWalk; HeroIsFree() && !there() && !arrived() && Time::Now() < end;) {
        const auto point = Sight::WalkPoint(worldPoint);
        if (!point) break;
        TapWorld(*point);
        // A second tap on the same point makes it a double tap, which sets the hero running.
        if (running) TapWorld(*point);
        walked = true;
        Wait(kAfterWorldTap);
        WaitUntil([] { return !Player::Instance->isMove; }, kSecondsPerWalkTap);
    }
    return walked;
}

bool Driver::TapObject(const Component* object) {
    const auto point = object && WithinReach(*object) ? Sight::TapPoint(*object) : std::nullopt;
    if (point) TapWorld(*point);
    return point.has_value();
}

// The camera may be gliding, so the pointer follows the place until the moment of the press.
void Driver::TapWorld(Vec2 worldPoint) {
    const auto aim = [&] { return hands.MoveTo(Camera::Main()->WorldToScreen(worldPoint)); };
    aim();
    // Stops two frames short of the moment when the next press is allowed, about 33 ms at 60
    // frames a second, which leaves time to aim again if the view has moved more than 3 pixels.
    WaitUntil([&] { return Time::Now() >= lastPressTime + kTapSeconds - 2 / run.settings.fps; }, kTapSeconds);
    if (Distance(hands.Position(), Camera::Main()->WorldToScreen(worldPoint)) > 3) aim();
    PressWhenRested(Hands::Target::World);
    Wait(kPressSeconds);
    Release();
}

void Driver::PressWhenRested(Hands::Target target) {
    // Keeps presses at least kTapSeconds apart; if that time has passed, the wait is negative and
    // returns at once.
    Wait(static_cast<float>(lastPressTime + kTapSeconds - Time::Now()));
    lastPressTime = Time::Now();
    hands.Press(target);
    run.Frame();
}

void Driver::TapAt(Vec2 screenPoint, Hands::Target target) {
    hands.MoveTo(screenPoint);
    PressWhenRested(target);
    Wait(kPressSeconds);
    Release();
}

bool Driver::CanPress(const Node* control) const {
    if (!control) return false;
    const Selectable* selectable = control->Get<Selectable>();
    // A control without a Selectable is judged by sight alone.
    return (!selectable || selectable->IsInteractable()) && Sight::PressPoint(*control);
}

// Leaves the pointer pressed when it succeeds, so the caller must call Release. A moving control
// is chased for at most 8 aims and then pressed wherever the pointer is; one that vanishes
// meanwhile gives false with nothing pressed.
bool Driver::Grab(const Node* target) {
    constexpr int kMostAims = 8;
    if (!CanPress(target)) return false;
    const Ref<const Node> control = target;
    run.Note("press " + control->Path());
    Wait(static_cast<float>(lastPressTime + kTapSeconds - Time::Now()) - 2 / run.settings.fps);
    for (int aims = 0; aims < kMostAims; ++aims) {
        const auto point = control ? Sight::PressPoint(*control) : std::nullopt;
        if (!point) return false;
        if (Distance(hands.Position(), *point) <= 3) break;
        hands.MoveTo(*point);
    }
    PressWhenRested(Hands::Target::UI);
    Wait(kPressSeconds);
    return true;
}

bool Driver::Press(const Node* control) {
    if (!Grab(control)) return false;
    Release();
    return true;
}

void Driver::Glide(Vec2 screenPoint, float seconds) {
    const Vec2 from = hands.Position();
    // With zero seconds the loop is skipped, so the division by seconds is not reached.
    for (const double start = Time::Now(); Time::Now() < start + seconds; run.Frame()) {
        hands.AimAt(Lerp(from, screenPoint, static_cast<float>(Time::Now() - start) / seconds));
    }
    hands.MoveTo(screenPoint);
    run.Frame();
}

// An event may wait a frame behind the one before it.
void Driver::Release() {
    hands.Release();
    run.Frame();
    run.Frame();
}

bool Driver::Drag(const Node* target, Vec2 screenPoint) {
    const Ref<const Node> control = target;
    if (!Grab(control)) return false;
    // Keeps the grip: with the pointer at 110 on a control at 100, a goal of 300 sends the pointer
    // to 310.
    if (control) Glide(screenPoint + hands.Position() - ScreenPosition(*control));
    // Some things jump to the pointer and some keep their distance from it.
    if (control) Glide(hands.Position() + screenPoint - ScreenPosition(*control), kPressSeconds);
    Release();
    return true;
}

void Driver::Recover() {
    constexpr float kMenuFadeSeconds = 0.6f;
    constexpr int kMostPresses = 50;
    // A pointer or key still held from a broken-off action would disturb the presses that follow.
    hands.ReleaseAll();
    Wait(kAfterWorldTap);
    for (int presses = 0; PlayerCursor::Instance->IsMenuCast(); ++presses) {
        // Fifty presses with 0.6 seconds after each give the menu 30 seconds to close.
        if (presses == kMostPresses) run.Fail("the menu does not close");
        hands.PressMenu();
        Wait(kMenuFadeSeconds);
    }
}

void Driver::ForgetScene() {
    deeds.clear();
    // Visit may then take objects again that it had already used.
    used.clear();
}

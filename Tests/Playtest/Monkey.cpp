/*
 * Alternates bursts of random input with turns of the scene's solver, all through one shared
 * driver. Frames are played by the driver's run, so a begun load or a passed deadline throws
 * `Interruption` out of the middle of a press, drag or pause and leaves things held down. That is
 * why a burst is followed by a recovery before the solver gets its turn.
 */
#include "Tests/Playtest/Monkey.h"

#include "Scripts/GameManager/Menu/LevelsMenuTab.h"
#include "Scripts/GameManager/Menu/Menu.h"
#include "Tests/Playtest/Solver.h"

// The time is checked only between rounds, so a romp can overrun by nearly a whole one: about 3 +
// 2 + 9 seconds.
void Monkey::Romp(float seconds) {
    const double end = Time::Now() + seconds;
    while (Time::Now() < end && !Scenes::Loading()) {
        play.run.Note("monkey");
        play.run.PlayFor(random.Range(0.2f, 3.0f), [this] { Misbehave(); });
        // `PlayFor` would repeat the recovery for the whole 2 seconds; throwing after the first
        // one ends it early, and the 2 seconds remain as the upper limit.
        play.run.PlayFor(2, [this] {
            play.Recover();
            throw Interruption();
        });
        if (!PlayerCursor::Instance->IsMenuCast()) Solver::Play(play, random.Range(0.5f, 9.0f));
    }
}

void Monkey::LeaveByCard() {
    constexpr float kPatience = 30;
    play.hands.ReleaseAll();
    const Menu& menu = *Menu::Instance;
    const LevelsMenuTab& page = *menu.node->GetInChildren<LevelsMenuTab>();
    const Interactable* card = page.Cards()[random.Range(0, page.Cards().Count())];
    // Each round tries the same card. While it cannot be pressed, a random tab is pressed instead,
    // until the page with the cards comes up.
    play.run.PlayFor(kPatience, [&] {
        if (!menu.node->Active()) play.hands.PressMenu();
        play.Wait(Driver::kReactionSeconds);
        if (!play.Press(card)) play.Press(menu.tabButtonsT->Child(random.Range(0, menu.tabButtonsT->ChildCount())));
    });
    if (!Scenes::Loading()) play.run.Fail("no level card could be pressed");
}

void Monkey::Misbehave() {
    Hands& hands = play.hands;
    // Of 100 whims, 55 tap, 17 drag, 12 use a second finger, 3 press the menu, 4 zoom and 9 play
    // one long frame. A 70 fails the first test and drags.
    const int whim = random.Range(0, 100);
    if (whim < 55) {
        if (random.Value() < 0.8f) hands.Release();
        hands.MoveTo(SomethingTempting());
        for (int taps = random.Range(1, 4); taps > 0; --taps) {
            hands.Press(AnyButton());
            Pause(0.1f);
            hands.Release();
            Pause(0.15f);
        }
    } else if (whim < 72) {
        hands.MoveTo(SomethingTempting());
        hands.Press(Hands::Target::UI);
        play.Glide(Anywhere(), random.Range(0.05f, 0.5f));
        // Four times in ten the pointer stays down into the next whim.
        if (random.Value() < 0.6f) hands.Release();
    } else if (whim < 84) {
        hands.SecondFingerDown(SomethingTempting());
        Pause(0.15f);
        if (random.Value() < 0.3f) hands.SecondFingerMove(Anywhere());
        Pause(0.1f);
        hands.SecondFingerUp();
    } else if (whim < 87) {
        hands.PressMenu();
    } else if (whim < 91) {
        hands.Zoom(random.Value() < 0.5f);
    } else {
        play.run.Frame(random.Range(0.1f, 1.5f));
    }
    Pause(0.3f);
}

void Monkey::Pause(float longest) {
    // One frame is played even when the random wait comes out as zero, so the game sees a press
    // before its release.
    play.run.Frame();
    play.Wait(random.Range(0.0f, longest));
}

Vec2 Monkey::Anywhere() {
    return Screen::Size() * Vec2{random.Value(), random.Value()};
}

/// Most often a control, a close button above all, or something in the world that can be tapped.
Vec2 Monkey::SomethingTempting() {
    constexpr int kCloseButtonWeight = 4;
    List<Vec2> places;
    for (const PointerHandler* handler : Scenes::FindAll<PointerHandler>(Search::ActiveOnly)) {
        const Node& node = *dynamic_cast<const Component&>(*handler).node;
        // Weight is given by repetition: one close button among six other places fills 4 of 10
        // entries.
        places.insert(places.end(), node.name.starts_with("Close") ? kCloseButtonWeight : 1, ScreenPosition(node));
    }
    for (const Collider* collider : Collider::All()) {
        if (collider->node->Get<IActionObject>()) {
            places.push_back(Camera::Main()->WorldToScreen(collider->WorldBounds().Center()));
        }
    }
    std::erase_if(places, [](Vec2 place) { return !Sight::OnScreen(place); });
    return places.empty() || random.Value() < 0.35f ? Anywhere() : places[random.Range(0, places.Count())];
}

Hands::Target Monkey::AnyButton() {
    const bool overWorld = PlayerCursor::Instance->WorldHasPointer();
    return random.Value() < (overWorld ? 0.8f : 0.2f) ? Hands::Target::World : Hands::Target::UI;
}

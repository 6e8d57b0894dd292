/*
 * Runs the dark cave with its light dials, the screwed door, the lantern gaits, the creature and
 * the bonus. DarkCave launches the scene; LightDial and ScrewedDoor build on it and open their
 * puzzle before each test. Drags are sent as pointer events made from world points, and as handles
 * and screws move over time, the helpers keep sending them or play on between calls. Time spent
 * holding the pointer therefore decides how far a screw turns.
 */
#include "Scripts/LVLs/CaveInside/Puzzle/Door/KeyDoorPuzzleCaveInside.h"
#include "Scripts/LVLs/CaveInside/Puzzle/Light/KeyLightPuzzleCaveInside.h"
#include "Tests/Scripts/Level.h"

namespace {

// Handlers expect screen coordinates, so the world point goes through the main camera as it stands
// now. An event made earlier would be off if the camera or its target had moved since.
PointerEvent PointerAt(Vec2 worldPoint) {
    PointerEvent event;
    event.position = Camera::Main()->WorldToScreen(worldPoint);
    return event;
}

class DarkCave : public Level {
protected:
    DarkCave() {
        Launch("CaveInside");
        Play(1);
        PlayUntilHeroRests();
    }

    // Places him without a walk. The short play afterwards lets the zones notice where he now is.
    void PutHero(Vec2 place) {
        player->node->SetPosition(place);
        player->UnFreez();
        Play(0.1f);
    }
};

class LightDial : public DarkCave {
protected:
    LightDial() {
        dial->ActivePuzzle();
        Play(3);
    }

    /// Takes the handle to the pattern's point of that rank, or beside it, and keeps hold of it.
    void Pull(int rank, float miss = 0) {
        // The rank is the place in the winning order, which the index list turns into a child of
        // the points. The miss is measured in that point's own units.
        const Node& point = *dial->pointsT->Child(dial->winPontIndexList[rank]);
        dial->OnBeginDrag(PointerAt(dial->node->Position()));
        dial->OnDrag(PointerAt(point.ToWorld({miss, 0})));
    }
    void Trace(int rank, float miss = 0) {
        Pull(rank, miss);
        dial->OnEndDrag({});
        Play(0.4f);
    }

    // The base class is built before this member, so the scene is already launched when the search
    // runs.
    Ref<KeyLightPuzzleCaveInside> dial = The<KeyLightPuzzleCaveInside>("GardenDial");
};

class ScrewedDoor : public DarkCave {
protected:
    ScrewedDoor() { Open(); }

    void Open() {
        door->puzzleGO->SetActive(true);
        door->ActivePuzzle();
        Play(3);
    }
    void Drop(KeyDoorPuzzleCaveInside& key, const Node& screw) {
        // Aims the pointer so that the key's head, not its middle, comes to lie on the screw. The
        // half second that follows gives the key time to get there.
        key.OnBeginDrag(PointerAt(screw.Parent()->ToWorld(screw.LocalPosition() - key.kHeadOffset)));
        Play(0.5f);
        key.OnEndDrag({});
        Play(0.7f);
    }
    /// Keeps the pointer a quarter turn ahead of the handle, which turns the screw by 90 degrees a second.
    void Wind(ScrewDoorPuzzleCaveInside& screw, float way, float seconds) {
        const auto ahead = [&] { return PointerAt(screw.node->ToWorld({300 * way, 0})); };
        screw.OnBeginDrag(ahead());
        const double end = Time::Now() + seconds;
        // The condition sends a drag on each check, since the target moves with the screw. The
        // clock ends the loop, and the extra second only keeps the limit from ending it first. The
        // drag is not released.
        PlayUntil([&] { return screw.OnDrag(ahead()), Time::Now() >= end; }, seconds + 1);
    }

    Ref<DoorPuzzleCaveInside> door = The<DoorPuzzleCaveInside>("DoorPuzzle");
    List<Ref<ScrewDoorPuzzleCaveInside>> screws = door->screwsT->GetOnEachChild<ScrewDoorPuzzleCaveInside>();
};

}  // namespace

TEST_F(LightDial, AMissOrAWrongTraceIsTakenBack) {
    const Vec2 start = dial->node->LocalPosition();
    // A point is missed from 105 units away and taken from 95. Point 3 is accepted out of turn,
    // and the trace is judged only when the fourth point is in; then it falls back to the single
    // starting point.
    Trace(1, 105);
    Trace(0);
    EXPECT_EQ(dial->actvePointList.Count(), 1);
    Trace(1, 95);
    Trace(3);
    EXPECT_EQ(dial->actvePointList.Count(), 3);
    Trace(2);
    Play(2);
    EXPECT_EQ(dial->actvePointList.Count(), 1);
    EXPECT_EQ(dial->node->LocalPosition(), start);
    EXPECT_TRUE(dial->canvasGroup->blocksRaycasts);
    EXPECT_FALSE(dial->light->node->Active());
}

// The pattern is read off the board on the wall; inside a light box only the player's own trace is drawn.
TEST_F(DarkCave, NoLightBoxDrawsItsPatternInside) {
    for (const char* name : {"GardenDial", "StoveDial", "WorkshopDial"}) {
        const Ref<KeyLightPuzzleCaveInside> dial = The<KeyLightPuzzleCaveInside>(name);
        dial->ActivePuzzle();
        Play(1.5f);
        for (const auto& line : At(name)->GetAllInChildren<LineRenderer>()) {
            // A line with fewer than two points draws nothing, so it may stay active.
            EXPECT_FALSE(line->node->ActiveInHierarchy() && line->points.Count() > 1) << name << " " << line->node->name;
        }
        dial->Close();
        Play(1.5f);
    }
}

TEST_F(LightDial, NeitherADragNorTheWinCanBeClosed) {
    Trace(1);
    Trace(2);
    // Holds the handle on the last point without letting go, so Close meets a drag in progress.
    // The release then completes the pattern, and neither closing nor a new drag may stop the win.
    Pull(3);
    dial->Close();
    Play(2);
    ASSERT_TRUE(dial->puzzleGO->Active());
    dial->OnEndDrag({});
    dial->Close();
    dial->OnBeginDrag({});
    Play(3);
    EXPECT_TRUE(dial->light->node->Active());
    EXPECT_FALSE(dial->triggerGO->Active());
    EXPECT_FALSE(player->isFreezed);
}

TEST_F(ScrewedDoor, KeysStayOnlyOnTheirOwnScrew) {
    for (KeyDoorPuzzleCaveInside* key : door->node->GetAllInChildren<KeyDoorPuzzleCaveInside>()) {
        const Vec2 home = key->node->LocalPosition();
        // Before each drop, a screw still waiting for this key must not be active yet.
        EXPECT_FALSE(key->screw == screws[0] && screws[0]->isActive);
        Drop(*key, *screws[0]->node);
        // A key stays on the screw exactly when it belongs there; any other returns to its old
        // place.
        EXPECT_EQ(key->node->Parent() == screws[0]->node, key->screw == screws[0]);
        EXPECT_EQ(key->node->LocalPosition() == home, key->screw != screws[0]);
    }
    EXPECT_TRUE(screws[0]->isActive);
}

TEST_F(ScrewedDoor, AScrewShowsAHoleForEachKeyAndOnlyRattlesWhileOneIsMissing) {
    const auto keys = door->node->GetAllInChildren<KeyDoorPuzzleCaveInside>();
    for (int i = 0; i < screws.Count(); ++i) {
        const auto holes = At("DoorPuzzle")->Find("Keyholes")->Child(i)->Children();
        const auto open = std::count_if(holes.begin(), holes.end(), [](const auto& hole) { return hole->Active(); });
        EXPECT_EQ(open, std::count_if(keys.begin(), keys.end(), [&](const auto& key) { return key->screw == screws[i]; }));
    }

    ScrewDoorPuzzleCaveInside& screw = *screws[0];
    const float rest = screw.node->Angle();
    // Pressing a screw that lacks its keys shakes the node and brings it back, while the wound
    // angle stays at 0.
    PointerHandler::Send(*screw.node, &PointerHandler::OnPointerDown, PointerAt(screw.node->Position()));
    Play(0.1f);
    EXPECT_NE(screw.node->Angle(), rest);
    Play(0.6f);
    EXPECT_EQ(screw.node->Angle(), rest);
    EXPECT_EQ(screw.angle, 0);
}

TEST_F(ScrewedDoor, AScrewFallsAfterItsTurnsItsOwnWayAndCountsOnce) {
    const struct { int turns, direct; } cases[] = {{1, 1}, {2, -1}, {3, 1}};
    // The counter serves both as the index of the next screw and as the number that should have
    // fallen so far.
    for (int fallen = 0; const auto [turns, direct] : cases) {
        ScrewDoorPuzzleCaveInside& screw = *screws[fallen];
        const auto way = static_cast<float>(direct);
        screw.ScrewPrepare(turns, direct);
        Wind(screw, way, 1);
        EXPECT_EQ(screw.angle, 0) << "it has no keys";

        screw.isActive = true;
        Wind(screw, -way, 2);
        // Two seconds the wrong way would make 180 degrees, but the screw stops at about 44.
        EXPECT_NEAR(screw.angle, -44 * way, 2);
        // Four seconds a turn would just be enough from 0. Starting 44 degrees behind, a one-turn
        // screw gets to 316 of 360 and holds. The next second takes it out, and the one after must
        // not count it again.
        Wind(screw, way, 4 * static_cast<float>(turns));
        EXPECT_EQ(door->screwDoneNumber, fallen);
        Wind(screw, way, 1);
        Wind(screw, way, 1);
        EXPECT_EQ(door->screwDoneNumber, ++fallen);
        EXPECT_FALSE(screw.gameScrewGO->Active());
    }
}

TEST_F(ScrewedDoor, SteadyCirclingWindsAScrewOutEvenWhenItOvertakesTheHandles) {
    // Three turns are 1080 degrees: 12 seconds at 90 a second, and about 6.4 at 170. At 360 the
    // pointer laps the handles, so the limit is far longer than the 3 seconds it needs for its own
    // circles.
    const struct { float degreesPerSecond, seconds; } paces[] = {{90, 14}, {170, 9}, {360, 40}};
    for (int i = 0; const auto pace : paces) {
        ScrewDoorPuzzleCaveInside& screw = *screws[i++];
        screw.ScrewPrepare(3, 1);
        screw.isActive = true;
        const double start = Time::Now();
        const auto pointer = [&] {
            const float angle = pace.degreesPerSecond * static_cast<float>(Time::Now() - start) - 90;
            return PointerAt(screw.node->Position() + Heading(angle) * 2.0f);
        };
        screw.OnBeginDrag(pointer());
        EXPECT_TRUE(PlayUntil([&] { return screw.OnDrag(pointer()), !screw.isActive; }, pace.seconds));
    }
}

TEST_F(ScrewedDoor, ItsArrowLightsAsFarAsItIsWoundAndDarkensAsItSlips) {
    ScrewDoorPuzzleCaveInside& screw = *screws[0];
    screw.ScrewPrepare(2, -1);
    screw.isActive = true;
    const List<Ref<LineRenderer>> rings = door->arrowsT->Child(0)->GetAllInChildren<LineRenderer>();
    // The cutoff is the part of a ring left dark, so the lit part is what remains of 1. Each ring
    // stands for one turn.
    const auto lit = [&](int ring) { return 1 - rings[ring]->GetFloat("_Cutoff"); };

    Wind(screw, -1, 6);
    // This screw turns the negative way, hence the sign. Six seconds at 90 degrees make about 1.5
    // turns: ring 0 is full and ring 1 about half lit.
    const float wound = -screw.angle / 360;
    ASSERT_GT(wound, 1.2f);
    EXPECT_EQ(lit(0), 1);
    EXPECT_NEAR(lit(1), wound - 1, 0.01f);
    EXPECT_FALSE(rings[2]->node->Active()) << "the arrow shows two turns";

    Wind(screw, 1, 1.5f);
    // Winding back for 1.5 seconds takes off about 0.375 of a turn, well over the 0.2 asked for
    // here.
    EXPECT_LT(lit(1), wound - 1.2f);
}

TEST_F(ScrewedDoor, AWinWhileItClosesStillOpensTheDoor) {
    door->Close();
    Play(0.5f);
    // Reports the screws as done half a second into the closing, when the win must still be
    // carried through.
    for (int i = 0; i < door->kScrews; ++i) door->CheckWin();
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_TRUE(door->doorSA->Current(0));
    EXPECT_TRUE(door->exitTriggerGO->Active());
}

TEST_F(DarkCave, TheLanternIsRaisedOnTheDarkSideOfABorder) {
    const struct {
        Vec2 border, beyond;
        const char* gait;
    } cases[] = {{{-16.2f, 5.6f}, {-15, 5.6f}, "walk_up_lantern"},
                 {{-16.2f, 5.6f}, {-18, 5.6f}, "walk"},
                 {{16.2f, 1}, {16.2f, -4}, "walk_up_lantern"},
                 {{16.2f, 1}, {16.2f, 5.6f}, "walk"}};
    for (const auto& [border, beyond, gait] : cases) {
        player->node->Get<PathFollower>()->SetEnabled(false);
        // He is put on the border first, because the side on which he leaves it decides the gait.
        // Path following is off so that nothing draws him back to a path.
        PutHero(border);
        PutHero(beyond);
        EXPECT_EQ(player->moveAnimNameList[0], gait);
    }
}

TEST_F(DarkCave, TheCreatureHidesAndThenWalksAwayFromTheHero) {
    const Ref<Node> body = The<Skeleton>("Watchman")->node;
    Play(3);
    PutHero(body->Position() + Vec2(3, 0));
    const float hiddenAt = body->Position().x;
    // With the hero three units away the creature must keep perfectly still; it moves off to the
    // left only after he has gone.
    Play(2);
    EXPECT_EQ(body->Position().x, hiddenAt);
    PutHero({12, 5.6f});
    Play(3);
    EXPECT_LT(body->Position().x, hiddenAt);
}

TEST_F(DarkCave, TheBonusIsInReachFromNearByOrOnceLit) {
    const Ref<BonusCaveInside> bonus = Scenes::Find<BonusCaveInside>();
    PutHero({11, -4});
    EXPECT_TRUE(bonus->button->interactable);
    PutHero({0, -4});
    EXPECT_FALSE(bonus->button->interactable);
    // The distance is unchanged, so the light alone must make the button usable.
    bonus->isLight = true;
    Play(0.1f);
    EXPECT_TRUE(bonus->button->interactable);
}

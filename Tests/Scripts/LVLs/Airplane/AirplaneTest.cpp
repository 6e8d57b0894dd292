/*
 * Runs the real Airplane scene and checks its puzzles: the socket box that powers the room, the
 * lock on the safes, the leaf and the door with its drop. The fixture launches the scene once per
 * test and keeps the box and the projector it switches. Most tests set puzzle state or call
 * handlers directly, then play long enough for fades and walks to end before they look. Two tests
 * inspect the picture itself, comparing colours, shapes and the areas that moving things cover.
 */
#include "Scripts/LVLs/Airplane/DoorTriggerAirplane.h"
#include "Scripts/LVLs/Airplane/LeafTriggerAirplane.h"
#include "Scripts/LVLs/Airplane/Puzzle/Socket/SocketPuzzleAirplane.h"
#include "Tests/Scripts/Level.h"

#include <map>
#include <set>
#include <tuple>

namespace {

class Airplane : public Level {
protected:
    using enum SocketPuzzleAirplane::Role;

    Airplane() {
        Launch("Airplane");
        PlayUntilHeroRests();
        box = Scenes::Find<SocketPuzzleAirplane>();
        projector = box->switchTrigger;
    }

    // Returns once the puzzle takes pointer input, which comes some time after ActivePuzzle, or
    // when PlayUntil gives up.
    void Open(Ref<Puzzle> puzzle) {
        puzzle->ActivePuzzle();
        PlayUntil([&] { return puzzle->canvasGroup->blocksRaycasts; });
    }

    // Writes roles straight into the sockets without moving a plug, and empties those not named:
    // {kPower} leaves sockets 1 and 2 with kNoPlug. The room reacts only through the
    // PlugStateCheck at the end.
    void Wire(const List<int>& roles) {
        for (int i = 0; i < 3; ++i)
            box->socketList[i].plugIndex = i < roles.Count() ? roles[i] : SocketPuzzleAirplane::kNoPlug;
        box->PlugStateCheck();
    }

    Ref<SocketPuzzleAirplane> box;
    Ref<SwitchTriggerAirplane> projector;
};

TEST_F(Airplane, TheRoomFollowsThePlugsAndTheProjectorOnlyWhileItIsLit) {
    // Rows run in order on one box, and the order matters. In the dark the projector keeps what it
    // last had: row 1 stays unpowered after row 0, though its plug is in, and row 3 stays powered
    // after row 2, though its plug is out. Row 4 is lit without that plug, so the power goes.
    // Music likewise needs a lit room.
    const struct {
        List<int> plugs;
        bool dark, music, powered, done;
    } steps[] = {
        {{kPower, kLamp}, false, false, false, false},
        {{kPower, kGramophone, kProjector}, true, false, false, false},
        {{kProjector, kLamp, kPower}, false, false, true, true},
        {{kLamp, kGramophone}, true, false, true, false},
        {{kGramophone, kPower, kLamp}, false, true, false, false},
    };
    Open(box);
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        Wire(step.plugs);
        // A look after 0.1 seconds catches the rays while they show; the further 1.1 seconds let
        // the fades reach the exact end values compared below.
        Play(0.1f);
        if (step.done) {
            EXPECT_GT(box->node->Find("Solved/Rays")->Get<Image>()->Alpha(), 0) << "the box shows that it is done";
        }
        Play(1.1f);
        EXPECT_EQ(box->isBlackOver, step.dark);
        // Two covers can darken the room. The larger alpha is 1 if either is fully drawn, and 0
        // only if both are gone.
        EXPECT_EQ(std::max(box->powerBlackOverSR->Alpha(), box->lightBlackOverSR->Alpha()), step.dark ? 1 : 0);
        EXPECT_EQ(The<AudioSource>("Gramophone")->volume, step.music ? 1 : 0);
        EXPECT_EQ(projector->isPower, step.powered);
        EXPECT_EQ(box->pilotLit->Alpha(), step.done ? 1 : 0);
        EXPECT_EQ(box->pilotGlow->node->LocalScale(), Vec2(1));
    }
}

TEST_F(Airplane, TheBoxDoesNotCloseOnADarkRoom) {
    Open(box);
    // Power without the lamp leaves the room dark, and Close must then do nothing, even ten
    // seconds later.
    Wire({kPower});
    box->Close();
    Play(10);
    EXPECT_TRUE(box->node->Active() && box->canvasGroup->blocksRaycasts && player->isFreezed);
}

TEST_F(Airplane, ASecondReleaseLeavesAPlugInItsSocket) {
    Open(box);
    const Ref<PlugSocketPuzzleAirplane> plug = box->plugList[int{kLamp}];
    // A release with no press before it. The lamp's plug starts in the socket of its own number
    // and must stay there.
    plug->OnPointerUp({});
    EXPECT_EQ(plug->socketIndex, kLamp);
    plug->OnPointerDown({});
    EXPECT_EQ(box->socketList[int{kLamp}].plugIndex, SocketPuzzleAirplane::kNoPlug);
}

TEST_F(Airplane, TheLatestPowerChangeWinsAndOutlastsTheBox) {
    Open(box);
    projector->isON = true;
    Wire({kPower, kLamp, kProjector});
    Play(2);
    // Takes the power away and gives it back 0.3 seconds later, while the first change may still
    // be running. The box is then switched off at once, so the last change has to finish without
    // it.
    Wire({kPower, kLamp});
    Play(0.3f);
    Wire({kPower, kLamp, kProjector});
    box->node->SetActive(false);
    Play(3);
    EXPECT_TRUE(projector->node->ActiveInHierarchy());
    EXPECT_TRUE(projector->holografPuzzleTriggerGO->Active());
    EXPECT_TRUE(At("Holograms")->Active());
    EXPECT_EQ(The<CanvasGroup>("Holograms")->alpha, 1);
}

TEST_F(Airplane, EveryColourHasItsOwnShapeOnPlugsWallAndChart) {
    std::map<std::tuple<float, float, float>, Sprite> shapeOf;
    std::set<const Piece*> shapes;
    // The first time a colour is seen, its shape must be one that no other colour has used; after
    // that, the same colour must bring the same shape. Colours are compared exactly, so the
    // slightest difference makes a new entry.
    const auto agrees = [&](Color color, Sprite mark) {
        const auto [it, isNew] = shapeOf.try_emplace({color.r, color.g, color.b}, mark);
        if (isNew) return shapes.insert(&*mark).second;
        return it->second == mark;
    };
    for (const Ref<PlugSocketPuzzleAirplane> plug : box->plugList) {
        EXPECT_TRUE(
            agrees(plug->node->GetInParents<LineRenderer>()->color, plug->node->Find("Mark")->Get<Image>()->sprite));
    }
    for (int i = 0; i < 4; ++i) {
        const List<Ref<SpriteRenderer>> wall = box->gameWiringsT->Child(i)->GetAllInChildren<SpriteRenderer>();
        const List<Ref<Image>> chart = box->wiringChartT->Child(i)->GetAllInChildren<Image>();
        ASSERT_EQ(wall.Count(), chart.Count());
        for (int k = 0; k < wall.Count(); ++k) {
            // The wall and the chart must list their parts in the same order, as they are compared
            // place by place.
            EXPECT_EQ(chart[k]->sprite, wall[k]->sprite);
            EXPECT_EQ(chart[k]->color, wall[k]->color);
            // A mark is itself in the list. It is checked through the wire that holds it, so it is
            // passed over here.
            if (wall[k]->node->name == "Mark") continue;
            EXPECT_TRUE(agrees(wall[k]->color, wall[k]->node->Find("Mark")->Get<SpriteRenderer>()->sprite))
                << "picture " << i << " wire " << k;
        }
    }
    EXPECT_EQ(shapes.size(), shapeOf.size());

    // A seated plug hangs upside down, but its shape must read as it does on the wall.
    Open(box);
    Play(0.5f);
    for (const Ref<PlugSocketPuzzleAirplane> plug : box->plugList) {
        // The remainder lies between -180 and 180, so an angle of 359.8 counts as a tilt of -0.2
        // rather than a large one.
        const float tilt = std::remainder(plug->node->Find("Mark")->Angle(), 360.0f);
        EXPECT_NEAR(tilt, 0, 0.5f) << "plug at " << plug->node->Angle() << " degrees";
    }
}

TEST_F(Airplane, NeitherTheBeeNorTheGramophoneEverHidesAShapeOrASafesNumber) {
    // Brings the bounds of a picture from its own units to those of the node, so that a node or
    // bone transform can then place them in the world.
    const auto shapeOf = [](const Piece& piece) { return piece.ToLocal(1 / kPictureUnits) * piece.bounds; };
    List<Rect> clues;
    for (const Ref<SpriteRenderer> mark : At("Wirings")->GetAllInChildren<SpriteRenderer>()) {
        if (mark->node->name == "Mark") clues.push_back(mark->node->LocalToWorld() * shapeOf(*mark->sprite));
    }
    const Rect plate = shapeOf(*Sprite::Load("Airplane/props#door-plate"));
    for (const char* safe : {"Safe1", "Safe2", "Safe3"})
        clues.push_back(At(safe)->Find("Door")->Get<Skeleton>()->BoneToWorld("door-plate") * plate);
    // Four pictures with three marks each and three door plates make 15. Without this check an
    // empty list would let the loops below pass with nothing compared.
    ASSERT_EQ(clues.Count(), 4 * 3 + 3);

    const Ref<Skeleton> beeSA = bee->node->GetInChildren<Skeleton>();
    const Ref<Skeleton> gramophoneSA = The<Skeleton>("Gramophone");
    // Wherever he stands in the house, through a whole bob of the bee and two turns of the record.
    for (float x = -9; x <= 6.5f; x += 0.5f) {
        player->node->SetPosition(Vec2(x, 0));
        // Gives the bee a second to follow him to the new place before the sampling starts.
        Play(1);
        for (float t = 0; t < 4.5f; t += 0.1f) {
            Play(0.1f);
            for (const Rect& clue : clues) {
                ASSERT_FALSE(beeSA->Bounds().Overlaps(clue)) << "the bee, with the hero at " << x;
                ASSERT_FALSE(gramophoneSA->Bounds().Overlaps(clue)) << "the gramophone";
            }
        }
    }
}

TEST_F(Airplane, TheLockWantsThePatternAndItsOppositeInTurnAtOneSafe) {
    const Ref<LockerPuzzleAirplane> lock = Scenes::Find<LockerPuzzleAirplane>();
    // The 18 lights are six sections of three. With section 1 to win, the odd sections must show
    // x.x and the even ones the opposite, .x. in turn. Try 0 has that at the wrong safe, try 1 has
    // the two swapped, try 2 has one extra light in section 0, and try 3 is right.
    lock->winArray = {true, false, true};
    lock->winSection = 1;
    lock->winSafe = 2;
    const struct {
        int safe;
        std::string_view lights;
        bool opens;
    } tries[] = {
        {0, ".x.x.x.x.x.x.x.x.x", false},
        {2, "x.x.x.x.x.x.x.x.x.", false},
        {2, "xx.x.x.x.x.x.x.x.x", false},
        {2, ".x.x.x.x.x.x.x.x.x", true},
    };
    for (const auto& attempt : tries) {
        lock->curentSafe = attempt.safe;
        Open(lock);
        for (int i = 0; i < 18; ++i) {
            // Only the lit places are clicked, so each try relies on Open to start from a dark
            // lock.
            if (attempt.lights[i] == 'x') lock->SectionClick(i / 3, i % 3);
        }
        EXPECT_EQ(lock->isWin, attempt.opens) << attempt.lights;
    }
    EXPECT_TRUE(PlayUntilHeroRests());
    EXPECT_EQ(player->skeletonAnimation, lock->hatQuorinSA);
}

TEST_F(Airplane, ThreeTapsLeaveTheLeafAndFourTearIt) {
    const Ref<LeafTriggerAirplane> leaf = Scenes::Find<LeafTriggerAirplane>();
    leaf->node->Parent()->SetActive(true);
    // Two rounds of three come first to show that taps do not add up across a rest; otherwise the
    // fourth tap would fall in the second round.
    for (const int taps : {3, 3, 4}) {
        for (int i = 0; i < taps; ++i) leaf->StartAction();
        EXPECT_TRUE(PlayUntilHeroRests());
        EXPECT_EQ(leaf->airPlaneTrigger->setLeaf, taps == 4);
    }
}

TEST_F(Airplane, TheDropRunsToTheWaterButtonOnlyWhileTheDoorIsShut) {
    const Ref<DoorTriggerAirplane> door = Scenes::Find<DoorTriggerAirplane>();
    // The same action opens the door and then shuts it, and the drop beckons only in the second
    // state.
    for (const bool open : {true, false}) {
        door->StartAction();
        EXPECT_TRUE(PlayUntilHeroRests());
        EXPECT_EQ(door->isOpen, open);
        EXPECT_EQ(door->beckonGO->Active(), !open);
    }
}

TEST_F(Airplane, ATapBeyondTheShutDoorWalksHimUpToItWhereTheDropKeepsFallingOnItsButton) {
    const Ref<DoorTriggerAirplane> door = Scenes::Find<DoorTriggerAirplane>();
    const Ref<Skeleton> drop = At("Beckon")->Get<Skeleton>();
    const Vec2 runway{20.5f, 0.5f};
    // Starts him six units short of the door, so that the tap beyond it makes him walk and the
    // door has to stop him.
    player->NewPath(door->targetPosT->Position() - Vec2(6, 0));
    PlayUntilHeroRests();
    Tap(runway);
    PlayUntilHeroRests();
    EXPECT_NEAR(player->node->Position().x, door->targetPosT->Position().x, 0.3f);
    EXPECT_EQ(drop->Current(0).Name(), "beckon");
    EXPECT_TRUE(PlayUntil([&] { return drop->Current(0).Name() == "beckon-again"; }, 4)) << "and again while he stays";
}

}  // namespace

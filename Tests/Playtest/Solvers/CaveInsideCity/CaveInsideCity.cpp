/*
 * Plays the city fair by earning coins in the shooting gallery and spending them on attractions
 * until nothing wanted is left, and then leaves. Open screens come before walking about: the
 * gallery, an arcade machine, then a photo. Each helper returns true when it has taken the step,
 * which stops the chain in the solver.
 */
#include "Scripts/LVLs/CaveInsideCity/PuzzleTriggerCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/ShootPuzzleCaveInsideCity.h"
#include "Tests/Playtest/Solver.h"
#include "Tests/Playtest/Solvers/CaveInsideCity/Arcade.h"

namespace {

using Attraction = PaidActionCaveInsideCity;

constexpr int kGalleryActivity = 0;
constexpr int kTicketActivity = 12;

bool IsInPlainSight(const Node& target) {
    constexpr float kCurtainEdge = 1100;
    constexpr float kWaterline = -80;
    // A target at x 1150, or at y -100, is treated as hidden and left alone.
    return std::abs(target.LocalPosition().x) < kCurtainEdge && target.LocalPosition().y > kWaterline;
}

bool ShootATarget(Driver& play) {
    const Ref<ShootPuzzleCaveInsideCity> gallery = Scenes::Find<ShootPuzzleCaveInsideCity>(Search::ActiveOnly);
    if (!gallery) return false;
    if (!gallery->IsPlaying()) {
        play.Wait(1);
        play.Press(gallery->closeButton);
        return true;
    }
    for (const auto& target : gallery->wavesT->GetAllInChildren<TargetShootPuzzleCaveInsideCity>()) {
        if (target->valus <= 0 || !IsInPlainSight(*target->node) || !play.CanPress(target->button->node)) continue;
        play.Wait(Driver::kReactionSeconds);
        play.Press(target->button);
        break;
    }
    // True even when no target was hit, since an open gallery must keep the later helpers from
    // acting.
    return true;
}

bool PutThePhotoAway(Driver& play) {
    // Arcade machines are Puzzles too and could be found here, so PlayOpenMachine has to run
    // first.
    const Ref<Puzzle> photo = Scenes::Find<Puzzle>(Search::ActiveOnly);
    if (photo) play.Press(photo->closeButton);
    return photo;
}

/// Buys the leftmost thing that is still wanted, and goes back to the free gallery whenever it is too dear.
bool EarnAndSpend(Driver& play) {
    const CoinsCaveInsideCity& coins = *CoinsCaveInsideCity::Instance;
    Ref<Attraction> gallery, wanted;
    for (const Ref<Attraction>& each : Scenes::FindAll<Attraction>()) {
        if (each->activityIndex == kGalleryActivity) gallery = each;
        // Without extras only the ticket is wanted, so the other attractions are passed over even
        // when they are unpaid.
        if (coins.HasPaidFor(each->activityIndex) || (!play.Extras() && each->activityIndex != kTicketActivity))
            continue;
        if (!wanted || each->node->Position().x < wanted->node->Position().x) wanted = each;
    }
    if (!wanted) return false;
    // With 30 coins and a wanted cost of 50 the hero goes to the gallery; at 50 or more he buys.
    play.Use(coins.Count() >= wanted->cost ? wanted : gallery);
    return true;
}

/// The guard, and once he has the ticket the cable car.
bool Leave(Driver& play) {
    return std::ranges::any_of(Scenes::FindAll<ActionObjectBee>(), [&](const ActionObjectBee* object) {
        // Attractions are ActionObjectBees as well and must be left out, or leaving could start
        // another game.
        return !dynamic_cast<const Attraction*>(object) && play.Use(object);
    });
}

}  // namespace

SOLVER(CaveInsideCity, CoinsCaveInsideCity::kAchievement) {
    ShootATarget(play) || PlayOpenMachine(play) || PutThePhotoAway(play) || EarnAndSpend(play) || Leave(play);
}

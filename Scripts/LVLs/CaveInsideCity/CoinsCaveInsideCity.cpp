/*
 * Holds the coin count, the record of paid activities and the panel that shows the purse. Paid
 * actions call GetCoins, which refuses or takes the price and marks the activity, while prizes go
 * straight to SetCoins. Instance is claimed in Awake because other components read it in their
 * Start.
 */
#include "Scripts/LVLs/CaveInsideCity/CoinsCaveInsideCity.h"

COMPONENT(CoinsCaveInsideCity);

namespace {

constexpr float kTicketFadeSeconds = 0.5f;
constexpr float kPulseGrowth = 0.4f;

}  // namespace

void CoinsCaveInsideCity::Describe(Fields& fields) {
    FIELDS(playerSA, ticketImage);
}

void CoinsCaveInsideCity::Awake() {
    ClaimInstance(Instance, this);
}

void CoinsCaveInsideCity::Start() {
    achievementsManager = AchievementsManager::Instance;
    canvasGroup = node->GetInParents<CanvasGroup>();
    canvasGroup->SetAlpha(0);
    text = node->GetInChildren<Text>();
    coinT = node->GetInChildren<Image>()->node;
    ticketImage->node->SetActive(false);
    ticketImage->color = Color();
    ticketImage->SetAlpha(0);
}

bool CoinsCaveInsideCity::GetCoins(int value, int index) {
    // The panel stays invisible until the first attempt to pay, even a refused one. Adding 0
    // leaves the count alone but writes it to the text.
    if (canvasGroup->Alpha() == 0) {
        SetCoins(0);
        StartRoutine(C_Show());
    }
    // A price equal to the count is accepted: 6 coins pay a price of 6 and leave 0.
    if (count < value) {
        StartRoutine(C_NoManu());
        return false;
    }
    SetCoins(-value);
    ActivityCheck(index);
    return true;
}

void CoinsCaveInsideCity::SetCoins(int value) {
    count += value;
    text->text = std::to_string(count);
    // Restarting replaces a pulse in progress, so two tweens do not scale the icon at once.
    RestartRoutine(pulseScaleCoroutine, C_PulseScale(coinT));
}

void CoinsCaveInsideCity::GetTicket() {
    ticketImage->node->SetActive(true);
    StartRoutine(C_AlphaChange(ticketImage, 1, kTicketFadeSeconds));
    StartRoutine(C_PulseScale(ticketImage->node));
}

void CoinsCaveInsideCity::SetTicket() {
    StartRoutine(C_AlphaChange(ticketImage, 0, kTicketFadeSeconds));
}

void CoinsCaveInsideCity::ActivityCheck(int index) {
    // An index outside 0 to 12 makes at() throw. Paying twice for one activity sets the same flag,
    // so the achievement takes thirteen different ones.
    activityArray.at(index) = true;
    if (std::ranges::all_of(activityArray, std::identity())) achievementsManager->TakeAchievements(kAchievement);
}

Routine CoinsCaveInsideCity::C_Show() {
    return C_AlphaChange(canvasGroup, 1, 1);
}

Routine CoinsCaveInsideCity::C_NoManu() {
    const TrackEntry refusal = playerSA->Play(kRefusalTrack, "no_money");
    // A stall may hide him in mid-gesture, and the gesture goes on when he is back: its end must still be met.
    co_await Until([&] { return refusal.IsComplete() || playerSA->Current(kRefusalTrack) != refusal; });
    // If a newer refusal has taken the track, that call does the clearing.
    if (playerSA->Current(kRefusalTrack) == refusal) playerSA->ClearTrack(kRefusalTrack);
}

Routine CoinsCaveInsideCity::C_PulseScale(Ref<Node> itemT) {
    return Tween(1,
                 [=](float t) { itemT->SetLocalScale(t < 1 ? 1 + kPulseGrowth * Clamp01(Easing::Pulse(t, 1)) : 1); });
}

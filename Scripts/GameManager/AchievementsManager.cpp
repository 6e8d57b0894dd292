/*
 * Keeps the taken flags in the list and mirrors them in the preferences as one string. The string
 * is read once at the start, and each new take marks an entry and writes the whole string again.
 * The game service is told of each take, and its own page opens from a button, after a log-in if
 * one is needed.
 */
#include "Scripts/GameManager/AchievementsManager.h"

#include "Scripts/Singleton.h"

COMPONENT(AchievementsManager);

namespace {

/// The collectible shrinks away first.
constexpr float kBonusDelay = 0.5f;

}  // namespace

void AchievementsManager::Describe(Fields& fields) {
    FIELDS(achievementList, mobileServiceButton, bonusAnimation);
}

void AchievementsManager::Awake() {
    ClaimInstance(Instance, this);
}

void AchievementsManager::Start() {
    const std::string stored = Preferences::GetString(achievementsDataName, std::string(achievementList.size(), '0'));
    GameService::Get().LogIn();
    mobileServiceButton->onClick.Add(this, &AchievementsManager::MobileServiceButtonClick);
    SetAchievementsData(stored);
}

void AchievementsManager::TakeAchievements(int achievementIndex) {
    if (!isReceived(achievementIndex)) StartRoutine(C_Take(achievementIndex));
}

Routine AchievementsManager::C_Take(int achievementIndex) {
    // This reference is held across the wait below, so the list must not be resized meanwhile.
    Achievement& achievement = achievementList[achievementIndex];
    if (achievement.isBonus) {
        co_await Seconds(kBonusDelay);
        bonusAnimation->Play(0, "play");
    }
    GameService::Get().SubmitAchievement(achievement.name);
    // For a bonus this comes after the wait, so until then `isReceived` still answers false.
    achievement.state = true;
    Preferences::SetString(achievementsDataName, GetAchievementsData());
}

void AchievementsManager::SetAchievementsData(const std::string& receivedAchievements) {
    Log::Info("SetAchievementsData " + receivedAchievements);
    // The shorter length counts, so a string that doesn't match the list still loads: "0100" marks
    // only entry 1, and entries past its end keep their state.
    for (size_t i = 0; i < std::min(receivedAchievements.size(), achievementList.size()); ++i) {
        if (receivedAchievements[i] != '0') achievementList[i].state = true;
    }
}

std::string AchievementsManager::GetAchievementsData() const {
    std::string data;
    for (const Achievement& achievement : achievementList) data += achievement.state ? '1' : '0';
    Log::Info("GetAchievementsData" + data);
    return data;
}

void AchievementsManager::MobileServiceButtonClick() {
    if (GameService::Get().IsLoggedIn()) return GameService::Get().ShowAchievements();
    // All presses share one handle, so repeated ones don't pile up several waits that would each
    // open the page.
    RestartRoutine(loggingIn, C_LogInAndShow());
}

Routine AchievementsManager::C_LogInAndShow() {
    GameService::Get().LogIn();
    while (!GameService::Get().IsLoggedIn()) co_await NextFrame();
    GameService::Get().ShowAchievements();
}

/*
 * Holds the service in use, and keeps the local service's submitted names in one preference, spelt
 * like Jump;Run; there.
 */
#include "Engine/Storage/GameService.h"

#include "Engine/Core/Strings.h"
#include "Engine/Storage/Preferences.h"

namespace {

constexpr const char* kSubmittedKey = "SubmittedAchievements";

std::unique_ptr<GameService> current;

}  // namespace

GameService& GameService::Get() {
    // Also makes a local service after Use was given null.
    if (!current) current = std::make_unique<LocalGameService>();
    return *current;
}

void GameService::Use(std::unique_ptr<GameService> service) {
    current = std::move(service);
}

List<std::string> LocalGameService::Submitted() {
    return Split(Preferences::GetString(kSubmittedKey), ";");
}

void LocalGameService::SubmitAchievement(const std::string& name) {
    // Keeps each name single. A name must not hold a semicolon, which separates them.
    if (Submitted().Contains(name)) return;
    Preferences::SetString(kSubmittedKey, Preferences::GetString(kSubmittedKey) + name + ";");
}

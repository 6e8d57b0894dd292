#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/List.h"

/// Where achievements are reported. No call gives a result: the game keeps its own record.
class GameService {
public:
    /// Raised by a service that has no achievements screen of its own, for the game to show one.
    static inline Event<> onShowAchievements;

    static GameService& Get();
    /// Until this is called, the service is a `LocalGameService`.
    static void Use(std::unique_ptr<GameService> service);

    virtual ~GameService() = default;

    virtual void LogIn() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void SubmitAchievement(const std::string& name) = 0;
    virtual void ShowAchievements() = 0;
};

/// The service of a desktop without one: logging in always works, and submissions go into the preferences.
class LocalGameService final : public GameService {
public:
    /// Each name once, in the order submitted.
    static List<std::string> Submitted();

    void LogIn() override { loggedIn = true; }
    bool IsLoggedIn() const override { return loggedIn; }
    void SubmitAchievement(const std::string& name) override;
    void ShowAchievements() override { onShowAchievements(); }

private:
    bool loggedIn = false;
};

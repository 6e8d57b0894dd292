#pragma once

#include "Engine/Engine.h"

/// The book of achievements: those of the story first, then the bonuses. It stores which are taken and reports them to
/// the platform's game service.
class AchievementsManager final : public Component {
public:
    struct Achievement {
        /// At the game service.
        std::string name;
        bool isBonus = false;
        bool state = false;

        void Describe(Fields& fields) { FIELDS(name, isBonus, state); }
    };

    static constexpr const char* achievementsDataName = "Achievements";
    static constexpr int kFirstBonus = 10;

    static inline Ref<AchievementsManager> Instance;

    List<Achievement> achievementList;
    Ref<Button> mobileServiceButton;
    /// Plays "play" when a bonus is taken.
    Ref<Skeleton> bonusAnimation;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    bool isReceived(int achievementsIndex) const { return achievementList[achievementsIndex].state; }
    /// Does nothing for one that is taken already.
    void TakeAchievements(int achievementIndex);

    /// The stored form: a character for each entry, "0" when it is not taken. Reading it never takes one away.
    void SetAchievementsData(const std::string& receivedAchievements);
    std::string GetAchievementsData() const;

    void MobileServiceButtonClick();

private:
    Routine C_Take(int achievementIndex);
    Routine C_LogInAndShow();

    RoutineHandle loggingIn;
};

#pragma once

#include <array>

#include "Scripts/Game.h"

/// The purse of the underground city and its panel. It also remembers what has been paid for.
class CoinsCaveInsideCity final : public Component {
public:
    static constexpr int kActivities = 13;
    static constexpr int kAchievement = 9;
    /// The hero's track for "no_money", above his idle and his gait.
    static constexpr int kRefusalTrack = 2;

    static inline Ref<CoinsCaveInsideCity> Instance;

    Ref<Skeleton> playerSA;
    Ref<Image> ticketImage;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    int Count() const { return count; }
    bool HasPaidFor(int index) const { return activityArray.at(index); }

    /// Pays `value` for an activity. With too few coins it pays nothing, and the hero shows his empty satchel.
    bool GetCoins(int value, int index);
    /// Adds coins, or takes them away.
    void SetCoins(int value);
    /// Shows the ticket on the panel.
    void GetTicket();
    /// Hides it again.
    void SetTicket();

    /// The hero's "no_money". When a newer one replaces it, that one is left to play.
    Routine C_NoManu();

private:
    void ActivityCheck(int index);
    Routine C_Show();
    static Routine C_PulseScale(Ref<Node> itemT);

    int count = 0;
    Ref<Text> text;
    Ref<Node> coinT;
    std::array<bool, kActivities> activityArray{};
    Ref<CanvasGroup> canvasGroup;
    Ref<AchievementsManager> achievementsManager;
    RoutineHandle pulseScaleCoroutine;
};

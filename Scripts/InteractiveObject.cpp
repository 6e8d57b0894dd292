/*
 * Plays a one-shot animation when the hero enters or leaves the trigger, then loops a resting one.
 * While a one-shot runs, currentAnimation holds its name and lastTrigger can hold a single
 * successor, which Complete starts. The resting loop is not recorded, so a new reaction interrupts
 * it at once.
 */
#include "Scripts/Player.h"

/// Scenery that stirs as the hero passes, by the side that he is on. An empty name means no animation.
class InteractiveObject final : public Component {
public:
    bool once = false;
    std::string enterLeftSequence;
    std::string enterRightSequence;
    std::string staySequence;
    std::string exitLeftSequence;
    std::string exitRightSequence;
    std::string idleSequence;

    void Describe(Fields& fields) override {
        FIELDS(once, enterLeftSequence, enterRightSequence, staySequence, exitLeftSequence, exitRightSequence,
               idleSequence);
    }
    void Start() override { goSA = node->GetInChildren<Skeleton>(); }
    void OnTriggerEnter(Collider& other) override { React(other, enterLeftSequence, enterRightSequence, true); }
    void OnTriggerExit(Collider& other) override { React(other, exitLeftSequence, exitRightSequence, false); }

private:
    void React(const Collider& other, const std::string& left, const std::string& right, bool isEnter) {
        if (!IsPlayer(other)) return;
        // Each crossing by the hero drops the waiting reaction, even if it brings none itself. If
        // he leaves and comes back while the left entry still plays, the queued exit is forgotten.
        lastTrigger.clear();

        const float side = other.node->Position().x - node->Position().x;
        const std::string& choice = side > 0 ? right : left;
        if (side == 0 || choice.empty() || choice == currentAnimation) return;

        if (currentAnimation.empty()) {
            StartAction(choice, isEnter);
        } else {
            lastTrigger = choice;
        }
    }

    // The name is taken by value because Complete passes lastTrigger itself, which the first line
    // here empties.
    void StartAction(std::string trigger, bool isEnter) {
        lastTrigger.clear();
        currentAnimation = trigger;
        goSA->Play(0, trigger).OnComplete(this, [this, isEnter] { Complete(isEnter ? staySequence : idleSequence); });
    }

    void Complete(const std::string& restSequence) {
        // A one-time object neither rests nor plays what is queued.
        if (once) return SetEnabled(false);
        currentAnimation.clear();
        if (!lastTrigger.empty()) {
            StartAction(lastTrigger, lastTrigger == enterLeftSequence || lastTrigger == enterRightSequence);
        } else if (!restSequence.empty()) {
            goSA->Loop(0, restSequence);
        }
    }

    Ref<Skeleton> goSA;
    std::string currentAnimation;
    /// Plays when the current one ends.
    std::string lastTrigger;
};

COMPONENT(InteractiveObject);

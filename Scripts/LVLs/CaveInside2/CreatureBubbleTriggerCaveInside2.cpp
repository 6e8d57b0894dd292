#include "Scripts/Misc/Help/BubbleAction.h"

/// The creature by the door, which tells as often as it is asked what the train needs.
class CreatureBubbleTriggerCaveInside2 final : public BubbleAction<ActionObjectBee> {};

COMPONENT(CreatureBubbleTriggerCaveInside2);

#include "Scripts/Misc/Help/BubbleAction.h"

/// The hint at the chained machine: a bubble that shows who has the keys.
class KeyBubbleLVL9 final : public BubbleAction<ActionObject> {};

COMPONENT(KeyBubbleLVL9);

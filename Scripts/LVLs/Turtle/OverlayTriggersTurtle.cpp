/*
 * Registers the two overlay triggers, whose behaviour comes from their shared template.
 */
#include "Scripts/LVLs/Turtle/OverlayTriggersTurtle.h"

COMPONENT(TeaPuzzleTriggerTurtle);
COMPONENT(GlassesPuzzleTriggerTurtle);

/*
 * Only registers the component; its behaviour is inline in the header.
 */
#include "Scripts/Misc/Sound/MusicTheme.h"

COMPONENT(MusicTheme);

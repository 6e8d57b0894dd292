#pragma once

// All of the engine and of the game's core that a scene's scripts normally use.

#include "Engine/Engine.h"

#include "Scripts/ActionObject/ActionObject.h"
#include "Scripts/ActionObject/ActionObjectBee.h"
#include "Scripts/ActionObject/ShowActionObjectBee.h"
#include "Scripts/Bee.h"
#include "Scripts/Bonus.h"
#include "Scripts/Camera/CameraMovement.h"
#include "Scripts/GameManager/AchievementsManager.h"
#include "Scripts/GameManager/GameManager.h"
#include "Scripts/GameManager/UIEventManager.h"
#include "Scripts/Misc/Cursor/PlayerCursor.h"
#include "Scripts/Misc/Easing.h"
#include "Scripts/Misc/Help/Help.h"
#include "Scripts/Misc/Interactable.h"
#include "Scripts/Misc/Overlay.h"
#include "Scripts/Misc/Sound/SoundManager.h"
#include "Scripts/Misc/Sound/Sounds.h"
#include "Scripts/Misc/Tweens.h"
#include "Scripts/Player.h"
#include "Scripts/Puzzle.h"

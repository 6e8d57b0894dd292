#pragma once

// All of the engine that scripts use.

#include "Engine/Animation/BoneFollower.h"
#include "Engine/Animation/Skeleton.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/PlayerInput.h"

#include "Engine/Navigation/Navigation.h"
#include "Engine/Navigation/PathFollower.h"

#include "Engine/Physics/Physics.h"

#include "Engine/Platform/Application.h"
#include "Engine/Platform/Screen.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Routines/Tween.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scenes.h"

#include "Engine/Storage/GameService.h"
#include "Engine/Storage/Preferences.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ScrollView.h"

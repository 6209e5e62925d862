#pragma once

// What nearly every component needs of the engine.
#include "platform/device/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Random.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

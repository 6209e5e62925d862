#pragma once

// Everything that screens are composed from.
#include "scenes/kit/Basics.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Emblems.h"
#include "scenes/kit/MenuSounds.h"
#include "scenes/kit/Motions.h"
#include "scenes/kit/Screens.h"

// All that a scene draws on: the engine, in its own words, and the game's toolkit.
#pragma once

#include "Classes/toolkit/Chance.h"
#include "Classes/toolkit/Conventions.h"
#include "Classes/toolkit/Effects.h"
#include "Classes/toolkit/Factories.h"
#include "Classes/toolkit/Globals.h"
#include "Classes/toolkit/HintAnimation.h"
#include "Classes/toolkit/ParticleSetup.h"
#include "Classes/toolkit/TimedActions.h"
#include "Classes/toolkit/Tunes.h"
#include "engine/Label.h"
#include "engine/Particles.h"

#pragma once

// The bot: `--autoplay` plays levels through the real pointer. What the app calls to set a run up
// and read its outcome; the two components it adds to the scenes.

#include <string>

#include "app/autoplay/AutoplayController.h"
#include "app/autoplay/AutoplayHome.h"
#include "app/autoplay/AutoplayRun.h"

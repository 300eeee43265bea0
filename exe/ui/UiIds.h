#pragma once
// Control ids of the window bases' standard controls.
#include "CoreMessages.h"

constexpr int ID_MESSAGE_BAR = 1491;
constexpr int ID_CAPTION_BAR = 59397;

#pragma once
// A window placement as the profile's "WinPos" text: flags, show command, minimised and
// maximised positions and the normal rectangle, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d".
#include "CString.h"
#include "WindowPlacement.h"

CString FormatWindowPlacement(const WINDOWPLACEMENT& placement);
// FALSE unless the text holds exactly ten whole numbers that fit their fields; the
// placement's length becomes 44 on success.
BOOL ParseWindowPlacement(const CString& text, WINDOWPLACEMENT& placement);

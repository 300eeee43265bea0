#pragma once
// Accelerator tables of the resource library: a key that matches an entry becomes
// WM_COMMAND (code 1) to the window.
#include "WinMessages.h"

// The table of the resource id (tables stay loaded for the process), null when missing.
HACCEL LoadAccelerators(HINSTANCE instance, UINT id);
// 1 when the key message matched the table and the command was sent.
int TranslateAccelerator(HWND hWnd, HACCEL table, MSG* message);

#pragma once
// The application's keyboard helpers: which virtual keys type a character, and the upper
// case of a character as menus and accelerators compare them.
#include "Win32Types.h"

class CKeyboardManager
{
public:
    static BOOL IsKeyPrintable(UINT virtualKey);
    static UINT TranslateCharToUpper(UINT character);
};

#include "CKeyboardManager.h"

#include <QtCore/QChar>

BOOL CKeyboardManager::IsKeyPrintable(UINT virtualKey)
{
    // Digits, letters, the blank, the numeric pad and the OEM punctuation keys.
    return (virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z') || virtualKey == 0x20 ||
           (virtualKey >= 0x60 && virtualKey <= 0x6F) || (virtualKey >= 0xBA && virtualKey <= 0xC0) ||
           (virtualKey >= 0xDB && virtualKey <= 0xDF);
}

UINT CKeyboardManager::TranslateCharToUpper(UINT character)
{
    return character > 0xFFFF ? character : QChar(static_cast<char16_t>(character)).toUpper().unicode();
}

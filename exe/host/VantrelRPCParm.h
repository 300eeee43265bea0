#pragma once
// One parameter of a prepared host program call: the text buffer is what the program
// reads as PC text; the raw buffer receives the host's bytes when the session converts.
#include "Win32Types.h"

#include <vector>

struct CVantrelRPCParm
{
    std::vector<BYTE> m_textBuffer;
    std::vector<BYTE> m_rawBuffer;
    ULONG m_ulLength = 0;
    BOOL m_bConvert = FALSE;
};

#include "SRGraphStyle.h"

bool SRGraphStyle::IsLineType() const
{
    const int type = GetObjectType();
    return type == SRG_OBJECT_LINE || type == SRG_OBJECT_LINE_MARKER || type == SRG_OBJECT_LINE_STEP ||
           type == SRG_OBJECT_MARKERS_ONLY;
}

bool SRGraphStyle::IsBarType() const
{
    const int type = GetObjectType();
    return type == SRG_OBJECT_BAR || type == SRG_OBJECT_BAR_FLAT || type == SRG_OBJECT_BAR_OTHER;
}

void SRGraphStyle::SetStretch(bool stretch)
{
    if (stretch)
        m_dwAltKinds |= 0x80000000u;
    else
        m_dwAltKinds &= ~0x80000000u;
}

void SRGraphStyle::SetBits(DWORD& word, int shift, int bits, int value)
{
    const DWORD mask = ((1u << bits) - 1u) << shift;
    word = (word & ~mask) | ((static_cast<DWORD>(value) << shift) & mask);
}

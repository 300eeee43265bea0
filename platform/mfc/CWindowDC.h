#pragma once
// The context of a whole window, non-client band included, in window coordinates: what
// a WM_NCPAINT handler paints the band with. It paints only while the window's paint is
// in progress (WM_NCPAINT runs inside it, before the client paints); elsewhere it has no
// painter and measures only, as a client context does, and asks for the window's
// repaint (a posted WM_NCPAINT paints at the next paint).
#include "CDC.h"

class CWindowDC : public CDC
{
public:
    explicit CWindowDC(CWnd* window);
    ~CWindowDC() override;
    CWindowDC(const CWindowDC&) = delete;
    CWindowDC& operator=(const CWindowDC&) = delete;

private:
    bool m_bOwnsPainter = false;
};

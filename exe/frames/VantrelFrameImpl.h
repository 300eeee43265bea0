#pragma once
// The frame implementation object of the program's child frames: the layer's, with the
// notifications the frames pass on; full-screen mode comes with its own manager.
#include "CFrameImpl.h"
#include "CString.h"

class CVantrelFrameImpl : public CFrameImpl
{
public:
    explicit CVantrelFrameImpl(CFrameWnd* frame) : CFrameImpl(frame) {}
    // The frame's new window text, for the non-client drawing.
    void OnSetText(const CString& text) { m_strText = text; }
    const CString& GetText() const { return m_strText; }

private:
    CString m_strText;
};

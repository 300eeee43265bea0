#pragma once
// The frame implementation object of the program's frames: the layer's, with the
// notifications the frames pass on, and the program's own full-screen manager in place
// of the layer's.
#include "CFrameImpl.h"
#include "CString.h"
#include "VantrelFullScreenImpl.h"

class CVantrelFrameImpl : public CFrameImpl
{
public:
    explicit CVantrelFrameImpl(CFrameWnd* frame) : CFrameImpl(frame), m_FullScreenMgrEx(this)
    {
        SetFullScreenManager(&m_FullScreenMgrEx);
    }
    ~CVantrelFrameImpl() override { SetFullScreenManager(nullptr); }
    // The frame's new window text, for the non-client drawing.
    void OnSetText(const CString& text) { m_strText = text; }
    const CString& GetText() const { return m_strText; }

    CVantrelFullScreenImpl m_FullScreenMgrEx;

private:
    CString m_strText;
};

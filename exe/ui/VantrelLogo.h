#pragma once
// The start-up splash window: the picture for the screen's resolution, closed by a
// click or once its time has run out.
#include "CBitmap.h"
#include "CDialog.h"
#include "MessageMap.h"

class CVantrelLogo : public CDialog
{
public:
    static constexpr UINT_PTR kTimerId = 1301;
    static constexpr UINT kTickMs = 100;

    explicit CVantrelLogo(CWnd* parent = nullptr);
    // Modeless, without a parent.
    BOOL Create();
    // The bitmap id and pixel size for a screen DPI and desktop width.
    static UINT PictureFor(int dpi, int desktopWidth, CSize& size);

    int m_nElapsed = 0;
    int m_nDuration = 2500;
    // The picture the control shows, freed with the splash.
    CBitmap m_bmpPicture;

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnClose();
    DECLARE_MESSAGE_MAP()
};

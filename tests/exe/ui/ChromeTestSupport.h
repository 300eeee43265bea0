#pragma once
// A main frame for the frame-chrome tests: a real frame window that reports itself as
// a main frame, answers the message bar's Yes and No through its resizer and records
// what it is asked to show.
#include "CFrameWnd.h"
#include "MainFrameLink.h"
#include "PumpUntil.h"
#include "VantrelResizer.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <vector>

class ChromeFrame : public CFrameWnd, public CMainFrameLink, public CVantrelResizer
{
public:
    ChromeFrame() : CVantrelResizer(this, 0) {}

    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    int ShowMessageBox(HWND, const CString&, UINT, const CString&, int, int, BOOL) override { return 0; }
    int SetError(const CString& text, int kind, int, UINT, BOOL, BOOL) override
    {
        m_vecErrors.emplace_back(text, kind);
        return 0;
    }
    void SetStatusBarText(const CString&, int, BOOL) override {}
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }
    void OnYes() override { m_vecAnswers.push_back(1169); }
    void OnNo() override { m_vecAnswers.push_back(1129); }

    std::vector<int> m_vecAnswers;
    std::vector<std::pair<CString, int>> m_vecErrors;
};

// The window's picture as it paints now.
inline QImage Grab(CWnd& window)
{
    return window.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline COLORREF PixelColor(const QImage& image, int x, int y)
{
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

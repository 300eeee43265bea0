#pragma once
// The scroll bars of a window itself (not of a scroll view): the range, page, position
// and track position of each, kept as Windows keeps them. The bars stand inside the
// widget along its right and bottom edges and the client rectangle leaves them out; a
// bar is shown while its range exceeds its page, or disabled with SIF_DISABLENOSCROLL.
// Moving a bar sends the window WM_HSCROLL or WM_VSCROLL; the position changes only
// when the window sets it, as on Windows.
#include "ControlMessages.h"
#include "Win32Types.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <array>

class QScrollBar;
class QWidget;
class CWnd;

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_ENDSCROLL = 8;
constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO
{
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;

class WindowScrollBars : public QObject
{
public:
    WindowScrollBars(CWnd* window, QWidget* widget);
    ~WindowScrollBars() override;

    BOOL SetInfo(int bar, const SCROLLINFO& info);
    BOOL GetInfo(int bar, SCROLLINFO& info) const;
    void Show(int bar, bool show);
    // The widths the bars take from the client area.
    int VerticalWidth() const;
    int HorizontalHeight() const;
    QScrollBar* Bar(int bar) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct State
    {
        SCROLLINFO info;
        bool disableNoScroll = false;
        bool hidden = false;
        bool tracking = false;
    };
    void Sync(int bar);
    void Place();
    void Notify(int bar, UINT code, int position);

    CWnd* m_pWindow;
    QPointer<QWidget> m_pWidget;
    std::array<QPointer<QScrollBar>, 2> m_bars;
    std::array<State, 2> m_state;
    bool m_bSyncing = false;
};

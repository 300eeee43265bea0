#pragma once
// A device context: the colours and objects a window paints with, on a QPainter while
// a paint is in progress. Colour hooks (OnCtlColor) get one without a painter and set
// the colours the control is drawn in.
#include "CRect.h"
#include "CString.h"
#include "Gdi.h"

class QFont;
class QPainter;
class CFont;
class CPen;
class CBrush;
class CWnd;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_RIGHT = 0x2;
constexpr UINT DT_VCENTER = 0x4;
constexpr UINT DT_BOTTOM = 0x8;
constexpr UINT DT_WORDBREAK = 0x10;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr UINT DT_NOCLIP = 0x100;
constexpr UINT DT_CALCRECT = 0x400;
constexpr UINT DT_NOPREFIX = 0x800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

class CDC
{
public:
    CDC() = default;
    explicit CDC(QPainter* painter) : m_pPainter(painter) {}
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return reinterpret_cast<HDC>(const_cast<CDC*>(this)); }
    static CDC* FromHandle(HDC dc) { return reinterpret_cast<CDC*>(dc); }
    QPainter* Painter() const { return m_pPainter; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF GetBkColor() const { return m_crBk; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_nBkMode; }
    bool TextColorSet() const { return m_bTextColorSet; }
    bool BkColorSet() const { return m_bBkColorSet; }

    CFont* SelectObject(CFont* font);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);

    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    BOOL TextOut(int x, int y, const CString& text);
    int DrawText(const CString& text, LPRECT rect, UINT format);
    CSize GetTextExtent(const CString& text) const;
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL Rectangle(int left, int top, int right, int bottom);
    int GetDeviceCaps(int index) const;
    // Where the logical origin lands on the device: drawing at x, y goes to origin + x, y.
    CPoint SetViewportOrg(int x, int y);
    CPoint GetViewportOrg() const { return m_ptViewportOrg; }

protected:
    QPainter* m_pPainter = nullptr;

private:
    // The font text is measured in: the painter's, else the selected one.
    QFont MeasureFont() const;

    COLORREF m_crText = 0;
    COLORREF m_crBk = RGB(255, 255, 255);
    bool m_bTextColorSet = false;
    bool m_bBkColorSet = false;
    int m_nBkMode = OPAQUE;
    CPoint m_ptCurrent;
    CPoint m_ptViewportOrg;
    CFont* m_pFont = nullptr;
    CPen* m_pPen = nullptr;
    CBrush* m_pBrush = nullptr;
};

// The context of a window's client area outside painting: it measures text in the
// fonts selected into it and answers the screen's device capabilities.
class CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd*) {}
};

// The context of a window's WM_PAINT, on the painter of the paint in progress.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

private:
    bool m_bOwnsPainter = false;
};

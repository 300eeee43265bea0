#pragma once
// A device context: the colours and objects a window paints with, on a QPainter while
// a paint is in progress. Colour hooks (OnCtlColor) get one without a painter and set
// the colours the control is drawn in. A memory context (CreateCompatibleDC) paints on
// the bitmap selected into it; BitBlt and StretchBlt copy from it.
//
// Clip regions are in device coordinates, as on Windows; SaveDC and RestoreDC keep the
// clip, the selected objects, the colours and the modes.
#include "CRect.h"
#include "CString.h"
#include "Gdi.h"
#include "GdiPayloads.h"

#include <QtCore/QPointF>
#include <QtGui/QImage>
#include <QtGui/QRegion>

#include <memory>
#include <optional>
#include <vector>

class QFont;
class QImage;
class QPainter;
class CFont;
class CPen;
class CBrush;
class CRgn;
class CGdiObject;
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

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD DSTINVERT = 0x00550009;

constexpr int ERROR_REGION = 0;

constexpr UINT DFC_CAPTION = 1;
constexpr UINT DFC_MENU = 2;
constexpr UINT DFC_SCROLL = 3;
constexpr UINT DFC_BUTTON = 4;
constexpr UINT DFCS_BUTTONCHECK = 0x0000;
constexpr UINT DFCS_BUTTONRADIO = 0x0004;
constexpr UINT DFCS_BUTTONPUSH = 0x0010;
constexpr UINT DFCS_CAPTIONCLOSE = 0x0000;
constexpr UINT DFCS_SCROLLUP = 0x0000;
constexpr UINT DFCS_SCROLLDOWN = 0x0001;
constexpr UINT DFCS_SCROLLLEFT = 0x0002;
constexpr UINT DFCS_SCROLLRIGHT = 0x0003;
constexpr UINT DFCS_SCROLLSIZEGRIP = 0x0008;
constexpr UINT DFCS_INACTIVE = 0x0100;
constexpr UINT DFCS_PUSHED = 0x0200;
constexpr UINT DFCS_CHECKED = 0x0400;
constexpr UINT DFCS_FLAT = 0x4000;

struct TEXTMETRIC
{
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
};
using LPTEXTMETRIC = TEXTMETRIC*;

class CDC
{
public:
    CDC();
    explicit CDC(QPainter* painter);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return reinterpret_cast<HDC>(const_cast<CDC*>(this)); }
    static CDC* FromHandle(HDC dc) { return reinterpret_cast<CDC*>(dc); }
    QPainter* Painter() const { return m_pPainter; }
    // A context on the painter of another device (an image, a widget's paint event).
    void AttachPainter(QPainter* painter);

    // A memory context: it paints on the bitmap that SelectObject puts into it.
    BOOL CreateCompatibleDC(CDC* reference);
    BOOL DeleteDC();
    // The image this context paints on, when it paints on one (memory contexts, images).
    QImage* TargetImage() const;

    COLORREF SetTextColor(COLORREF color);
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF GetBkColor() const { return m_crBk; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_nBkMode; }
    bool TextColorSet() const { return m_bTextColorSet; }
    bool BkColorSet() const { return m_bBkColorSet; }
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const { return m_nPolyFillMode; }

    CFont* SelectObject(CFont* font);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    // A bitmap into a memory context, or any other object by its kind; the previous one.
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const { return m_pPen; }
    CBrush* GetCurrentBrush() const { return m_pBrush; }
    CFont* GetCurrentFont() const { return m_pFont; }

    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillRect(LPCRECT rect, CBrush* brush);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    BOOL DrawFrameControl(LPRECT rect, UINT type, UINT state);
    BOOL TextOut(int x, int y, const CString& text);
    int DrawText(const CString& text, LPRECT rect, UINT format);
    CSize GetTextExtent(const CString& text) const;
    BOOL GetTextMetrics(LPTEXTMETRIC metrics) const;
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const { return m_ptCurrent; }
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect) { return rect && Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(LPCRECT rect) { return rect && Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL Polygon(const POINT* points, int count);
    BOOL Polyline(const POINT* points, int count);
    // A polyline through positions between pixels; pixel x covers [x, x + 1).
    BOOL Polyline(const QPointF* points, int count);
    BOOL FillRgn(CRgn* region, CBrush* brush);
    BOOL PaintRgn(CRgn* region);
    // A frame width pixels wide and height pixels high inside the region's edges.
    BOOL FrameRgn(CRgn* region, CBrush* brush, int width, int height);
    COLORREF GetPixel(int x, int y) const;
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                    int sourceHeight, DWORD rop);

    // Clipping; the region kind (NULLREGION, SIMPLEREGION, COMPLEXREGION).
    int SelectClipRgn(CRgn* region);
    int SelectClipRgn(CRgn* region, int mode);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect) { return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom); }
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int GetClipBox(LPRECT rect) const;
    // Copies the clip into the region (made when empty): 1, or 0 without a clip.
    int GetClipRgn(CRgn* region) const;
    int SaveDC();
    // Back to the state of SaveDC's answer, or the last one for -1.
    BOOL RestoreDC(int savedDC);

    int GetDeviceCaps(int index) const;
    // Where the logical origin lands on the device: drawing at x, y goes to origin + x, y.
    CPoint SetViewportOrg(int x, int y);
    CPoint GetViewportOrg() const { return m_ptViewportOrg; }

protected:
    QPainter* m_pPainter = nullptr;

private:
    struct SavedState
    {
        int id = 0;
        std::optional<QRegion> clip;
        CFont* font = nullptr;
        CPen* pen = nullptr;
        CBrush* brush = nullptr;
        COLORREF text = 0;
        COLORREF bk = 0;
        int bkMode = OPAQUE;
        int fillMode = ALTERNATE;
        CPoint viewportOrg;
    };

    // The font text is measured in: the painter's, else the selected one.
    QFont MeasureFont() const;
    void ApplyPen();
    void ApplyBrush();
    void ApplyClip();
    void PrepareForText();
    void EndText();
    QRegion DeviceRect(int left, int top, int right, int bottom) const;
    QBrush BrushFrom(HBRUSH brush) const;
    QImage* SourceImage() const;
    void ReleaseBitmap();

    COLORREF m_crText = 0;
    COLORREF m_crBk = RGB(255, 255, 255);
    bool m_bTextColorSet = false;
    bool m_bBkColorSet = false;
    int m_nBkMode = OPAQUE;
    int m_nPolyFillMode = ALTERNATE;
    CPoint m_ptCurrent;
    CPoint m_ptViewportOrg;
    CFont* m_pFont = nullptr;
    CPen* m_pPen = nullptr;
    CBrush* m_pBrush = nullptr;
    std::optional<QRegion> m_clip;
    std::vector<SavedState> m_saved;
    int m_nNextSaveId = 1;
    // Memory contexts: the selected bitmap and the painter on its image.
    bool m_bMemoryDC = false;
    CGdiObject* m_pBitmap = nullptr;
    // A copy of the bitmap's image, written back when the bitmap leaves the context.
    std::optional<QImage> m_bitmapImage;
    std::unique_ptr<QPainter> m_ownedPainter;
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

constexpr UINT DI_MASK = 0x0001;
constexpr UINT DI_IMAGE = 0x0002;
constexpr UINT DI_NORMAL = 0x0003;

// Draws the icon with its top left at the point, scaled to cx × cy (0: its own size);
// FALSE without a painting context or an icon.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH flickerFreeBrush, UINT flags);

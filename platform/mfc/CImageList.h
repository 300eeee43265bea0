#pragma once
// A list of same-sized images (toolbar glyphs, list and tree icons): added from icons
// or from bitmap strips cut into cells, drawn by index at a point of a device context.
#include "CBitmap.h"
#include "CPoint.h"

#include <vector>

class CDC;
class CWnd;

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;

class CImageList
{
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    HANDLE GetSafeHandle() const
    {
        return m_bCreated ? reinterpret_cast<HANDLE>(const_cast<CImageList*>(this)) : nullptr;
    }
    // The icon scaled to the cell size; its index, -1 on failure.
    int Add(HICON icon);
    // The strip cut into cells from the left (a short last cell is dropped); the index of
    // the first, -1 when not one cell fits. Pixels of the mask colour become transparent.
    int Add(CBitmap* bitmap, COLORREF mask);
    int Add(const QImage& image);
    int GetImageCount() const { return static_cast<int>(m_vecImages.size()); }
    CSize GetImageSize() const { return CSize(m_nWidth, m_nHeight); }
    QImage GetImage(int index) const;
    BOOL Draw(CDC* dc, int index, POINT point, UINT style) const;
    // A new icon of the image; the caller destroys it.
    HICON ExtractIcon(int index) const;

    // The image drag of the process (ImageDrag.cpp): one picture that follows the mouse
    // in a window of its own over every other, from BeginDrag to EndDrag. DragEnter's and
    // DragMove's points are screen points when the lock window is null (the desktop),
    // else client points of that window; the hot spot is where the point lies in the
    // picture.
    BOOL BeginDrag(int image, CPoint hotSpot);
    static BOOL DragEnter(CWnd* lock, CPoint point);
    static BOOL DragMove(CPoint point);
    static BOOL DragShowNolock(BOOL show);
    static BOOL DragLeave(CWnd* lock);
    static void EndDrag();
    // The drag's picture is on the screen.
    static BOOL IsDragShown();

private:
    bool m_bCreated = false;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<QImage> m_vecImages;
};

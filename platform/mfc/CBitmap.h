#pragma once
// A bitmap: a GDI object that holds a QImage. It loads from the resource library by id
// or by name ("#401" or the id's digits), takes an image, or is made from monochrome
// rows as CreateBitmap makes it (1 plane, 1 bit a pixel, rows padded to 16 bits, the
// most significant bit leftmost; 1 is white, 0 black), as pattern brushes need.
#include "CSize.h"
#include "GdiImages.h"
#include "GdiObjects.h"

class CDC;

class CBitmap : public CGdiObject
{
public:
    CBitmap() = default;

    BOOL LoadBitmap(UINT id);
    BOOL LoadBitmap(const char* name);
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    // A bitmap of the size in the screen's colours, white at first; the device context
    // only names the kind of bitmap.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL CreateFromImage(const QImage& image);

    // The image, null when there is no bitmap.
    QImage GetImage() const;
    int GetBitmap(BITMAP* description) const;
    CSize GetSize() const;
    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }
};

// The bitmap of the resource library's entry, null with a log line when the entry is
// missing or its data does not decode.
HBITMAP LoadResourceBitmap(UINT id);

#pragma once
// Bitmaps and icons: objects of the GDI table (Gdi.h), each holding its QImage. DeleteObject
// frees a bitmap, DestroyIcon an icon; GetObject describes a bitmap as BITMAP. Images
// that come from outside (resource data) are decoded with a size limit: a picture that
// claims more than kMaxImageSide pixels a side, or does not decode, gives nothing.
#include "Gdi.h"

#include <QtGui/QImage>

struct BITMAP
{
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
    LPVOID bmBits = nullptr;
};

BOOL DestroyIcon(HICON icon);

namespace platform
{
constexpr int kMaxImageSide = 8192;

HBITMAP CreateBitmapFromImage(const QImage& image);
bool GetBitmapImage(HBITMAP bitmap, QImage& image);
// Replaces a bitmap's image (a memory context writes back what it painted); false when
// the handle is not a bitmap.
bool SetBitmapImage(HBITMAP bitmap, const QImage& image);
HICON CreateIconFromImage(const QImage& image);
bool GetIconImage(HICON icon, QImage& image);

// Decodes image file data (PNG, BMP, ICO); with a wanted size, the frame of that size
// of a multi-size icon (else the first frame). Null with a log line when the data does
// not decode or is too large.
QImage DecodeImage(const QByteArray& data, const QSize& wanted = QSize());
// Every frame of a multi-size icon (one for other formats), with the same checks.
std::vector<QImage> DecodeImageFrames(const QByteArray& data);
} // namespace platform

#pragma once
// An image of the foundation library on a QImage: read and written in its own format
// (SECDib: Windows bitmaps, SECJpeg: JPEG), and turned into a device bitmap.
#include "CString.h"
#include "Win32Types.h"

#include <QtGui/QImage>

class CDC;

class SECImage
{
public:
    virtual ~SECImage() = default;

    // FALSE when the file cannot be read or is not of the image's format.
    virtual BOOL LoadImage(const CString& path);
    virtual BOOL SaveImage(const CString& path);
    // A bitmap of the image for the device (the caller deletes the handle); null when empty.
    HBITMAP MakeBitmap(CDC* dc = nullptr) const;

    const QImage& Image() const { return m_image; }
    void SetImage(const QImage& image) { m_image = image; }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }

protected:
    virtual const char* Format() const { return nullptr; }

    QImage m_image;
};

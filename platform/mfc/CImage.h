#pragma once
// The class library's image class: a picture file decoded into a bitmap. Files are read
// with the bitmap decoder's size limits (GdiImages.h), and a file larger than
// kMaxImageFileBytes is not read at all, so a bad file allocates nothing large.
#include "CString.h"
#include "GdiImages.h"
#include "UxTheme.h"

constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);

class CImage
{
public:
    static constexpr qint64 kMaxImageFileBytes = 64LL * 1024 * 1024;

    CImage() = default;
    ~CImage() { Destroy(); }
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    // S_OK, or E_FAIL when the file is missing, too large or does not decode; a failed
    // load leaves the image empty.
    HRESULT Load(const CString& path);
    BOOL IsNull() const { return m_hBitmap ? FALSE : TRUE; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    operator HBITMAP() const { return m_hBitmap; }
    // Hands the bitmap over to the caller, who deletes it.
    HBITMAP Detach();
    // Takes a copy of the bitmap's picture; false when the handle is not a bitmap.
    BOOL Attach(HBITMAP bitmap);
    // Writes the picture as a BMP file; E_FAIL for an empty image or a failed write.
    HRESULT Save(const CString& path) const;
    void Destroy();

private:
    HBITMAP m_hBitmap = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

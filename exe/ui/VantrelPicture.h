#pragma once
// A static control that shows a picture file stretched over its client area, on white.
#include "CBitmap.h"
#include "CStatic.h"
#include "MessageMap.h"

class CVantrelPicture : public CStatic
{
    DECLARE_DYNAMIC(CVantrelPicture)
public:
    CVantrelPicture() = default;
    ~CVantrelPicture() override;

    // Loads the file and repaints. A file that does not load leaves no picture, so the
    // control paints white rather than the picture of an earlier file.
    void SetImage(const CString& path);
    BOOL HasPicture() const { return m_bitmap.GetSafeHandle() ? TRUE : FALSE; }

    CString m_strPath;
    CBitmap m_bitmap;
    BITMAP m_bm;
    int m_nImageHeight = 0;
    int m_nImageWidth = 0;

protected:
    UINT ControlColorKind() const override { return kNoColorHook; }
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};

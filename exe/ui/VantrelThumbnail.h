#pragma once
// The popup of the tab previews: one picture, sized to a percentage of the picture
// (PreviewSize, read at every show) and placed above a screen point, or below or to the
// right of it near the screen's top or left edge. In full-size mode (size text "100") it
// shows pictures at their own size and stays up when clicked.
#include "VantrelDlg.h"
#include "VantrelPicture.h"

class CVantrelThumbnail : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelThumbnail)
public:
    CVantrelThumbnail(CWnd* pParent, const CString& sizeText);

    void ShowPreview(const CString& path, int x, int y);
    BOOL IsFullSize() const { return m_strSizeText == "100" ? TRUE : FALSE; }

    CString m_strPreviewSize;
    CString m_strSizeText;
    CVantrelPicture m_wndPicture;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // The popup keeps the template's font, no message bar and no saved position; it
    // shows only through ShowPreview.
    BOOL DoInit() override;
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    // Any size the picture asks for, and no border: the picture is the whole window.
    void OnGetMinMaxInfo(MINMAXINFO* info);
    LRESULT OnThumbnailNcCalcSize(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// The fraction of a picture's size that a preview shows: the size text when there is one,
// else the PreviewSize setting (stored into previewSize); 10 to 100 percent, else 0.2.
double ThumbnailSizeFraction(CString& previewSize, const CString& sizeText);

// The popup's screen rectangle for a picture of W × H pixels shown for the point.
CRect ThumbnailWindowRect(double width, double height, int x, int y);

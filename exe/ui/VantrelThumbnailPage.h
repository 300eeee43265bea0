#pragma once
// A page that shows one picture at its own size, or a text file scrolled to a line: the
// page of the thumbnail sheet.
#include "AppPropertyPage.h"
#include "ThumbnailImageRecords.h"
#include "VantrelPicture.h"
#include "VantrelRichEditCtrl.h"

class CVantrelThumbnailPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelThumbnailPage)
public:
    // The owner is not used; the page's file is the record's folder and the file name.
    CVantrelThumbnailPage(CWnd* pOwner, const ReportImageRecord& record, const CString& fileName);
    CVantrelThumbnailPage(CWnd* pOwner, const SessionImageRecord& record, const CString& fileName);

    BOOL OnInitDialog() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    CRichEditCtrl* GetRichEditCtrl() override { return &m_wndText; }

    void ShowPicture(const CString& path);
    // The file's text, with line (from 1) selected after the line ten above it has been
    // scrolled into view; a line past the end selects nothing.
    void ShowText(const CString& file, int line);

    CString m_strPreviewSize;
    CString m_strSizeText = "100";
    CVantrelPicture m_wndPicture;
    CVantrelRichEditCtrl m_wndText{0, 0};
    CString m_strPath;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

#pragma once
// The text page of a remote file: the text read once when the page is first shown, editable
// only when it was read whole; OK sends an edited text back through the transfer queue after
// the analyst agrees.
#include "FTPReportPage.h"
#include "VantrelRichEditCtrl.h"

class CFTPReportPageQuickView : public CFTPReportPage
{
    DECLARE_DYNAMIC(CFTPReportPageQuickView)
public:
    explicit CFTPReportPageQuickView(CFTPFileDefinition& definition);
    ~CFTPReportPageQuickView() override;

    UINT GetTemplateID() const override;
    BOOL OnInitDialog() override;
    BOOL SaveChanges() override;
    CRichEditCtrl* GetRichEditCtrl() override { return &m_wndText; }
    void InitResizeLayout(BOOL bFirstPass) override;

    CString m_strStatus;
    CString m_strLoadedText;
    CString m_strText;
    CVantrelRichEditCtrl m_wndText;
    BOOL m_bLoaded = FALSE;
    BOOL m_bNonHost = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

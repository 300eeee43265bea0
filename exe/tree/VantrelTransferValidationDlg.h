#pragma once
// The last stop before a transfer goes ahead: the collected confirmations and warnings
// under a heading, each error line red from its "ERROR" on. OK lets the transfer go on;
// any other end makes the caller take back what it queued.
#include "VantrelDlg.h"
#include "VantrelRichEditCtrl.h"

class CVantrelTransferValidationDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelTransferValidationDlg)
public:
    static constexpr UINT kTemplate = 719;

    CVantrelTransferValidationDlg(const CString& heading, const CString& details, CWnd* parent);

    virtual CVantrelRichEditCtrl& GetRichEditCtrl() { return m_wndDetails; }

    CString m_strHeading;
    CString m_strDetails;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;

private:
    // Each match of "ERROR" (any case, also inside a word) to the end of its line; a match
    // with no line break after it colours to the end of the text and ends the search.
    void ColourErrorLines();

    CVantrelRichEditCtrl m_wndDetails;
};

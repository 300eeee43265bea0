#pragma once
// The query options editor of the SQL page: lines of a parameter name, a semicolon and a
// value, kept in the data folder's QAQQINICustomized.txt; until that exists it shows the
// host's defaults shipped beside the program (QAQQINI.txt).
#include "VantrelDlg.h"

class CVantrelPreferencesSQLConfigureDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelPreferencesSQLConfigureDlg)
public:
    explicit CVantrelPreferencesSQLConfigureDlg(CWnd* parent);

    // Where OK writes, and the file shown while none is written yet.
    static CString CustomizedPath();
    static CString ShippedPath();
    // Every CR LF line holds a name, a semicolon and a value, each trimmed non-empty; an
    // empty text passes.
    static bool IsValidOptionsText(const CString& text);

    CString m_strText;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL DoInit() override;
    void OnOK() override;
};

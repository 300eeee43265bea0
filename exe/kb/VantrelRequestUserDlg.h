#pragma once
// Adds names to a host's user list (one a line), renames one, or adds a copy of one; the
// statements run at once and a failure keeps the dialog open.
#include "VantrelDlg.h"

#include <vector>

class CFolder;

class CVantrelRequestUserDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelRequestUserDlg)
public:
    static constexpr UINT kTemplate = 4691;
    static constexpr UINT kNamesEdit = 4390;
    static constexpr int kModeAdd = 0;
    static constexpr int kModeEdit = 1;
    static constexpr int kModeCopy = 2;
    static constexpr const char* kSaveFailed = "Unable to save changes to QUSRSYS/QAZKMUSERS ";

    CVantrelRequestUserDlg(const CString& systemName, const CString& userName, int mode, CWnd* parent);

    // Run modal over the folder's window for its system; whether it ended with OK.
    static bool RunFor(CFolder& folder, const CString& userName, int mode, const char* logName);

    // The statements a save runs, in order.
    std::vector<CString> SaveStatements() const;

    CString m_strNames;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CString m_strOldName;
    int m_iMode;
};

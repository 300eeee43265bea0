#pragma once
// Names what database files to create from a management collection: the object, the
// target library and member, a description, the interval, the data categories and an
// optional time range. The caller reads the values after IDOK.
#include "CComboBox.h"
#include "VantrelDlg.h"

#include <ctime>
#include <vector>

class CZYVCreateColDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CZYVCreateColDlg)
public:
    static constexpr const char* kDefault = "Default";
    static constexpr const char* kFromObject = "*FROMMGTCOL";

    // The first entry of objects is the 20-character qualified object name.
    CZYVCreateColDlg(CWnd* owner, const CString& system, const std::vector<CString>& objects, const CString& start,
                     const CString& end, int showTimeFilter);

    // The interval list's entries, "Default" first.
    static const std::vector<CString>& IntervalChoices();

    CString m_strMgtColLibrary;
    CString m_strMgtColName;
    CString m_strTargetLibrary;
    CString m_strTargetMember;
    CString m_strDescription;
    CString m_strCollectionStart;
    CString m_strCollectionEnd;
    CString m_strChosenStart;
    CString m_strChosenEnd;
    CString m_strInterval = kDefault;
    CString m_strCategories = kDefault;
    int m_iShowTimeFilter = 0;
    std::time_t m_timeStart = 0;
    std::time_t m_timeEnd = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL DoInit() override;
    void UpdateTimeControls();
    // Ends a set-up that could not read the object: the reason in the dialog's own line,
    // OK disabled, Cancel left.
    void StopSetUp(const CString& reason);
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnSelectCategories();
    void OnTimeFilter();
    DECLARE_MESSAGE_MAP()

    CComboBox m_cbInterval;
    BOOL m_bSetUpFailed = FALSE;
};

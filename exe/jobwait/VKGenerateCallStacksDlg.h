#pragma once
// The parameters of the job-wait analysis that builds a collection's call-stack reports:
// the time range, the call levels kept, two tables, interrupt waits and the stack grouping.
// The choices are remembered from one use to the next.
#include "CComboBox.h"
#include "VantrelDlg.h"

#include <ctime>

class CVKGenerateCallStacksDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVKGenerateCallStacksDlg)
public:
    static constexpr const char* kDefaultStart = "2000-01-01-00.00.00.000000";
    static constexpr const char* kDefaultEnd = "2100-01-01-00.00.00.000000";
    static constexpr int kMostCallLevels = 50;
    static constexpr const char* kTooManyLevels = "Error The number of call levels specified must be <= 50.";

    CVKGenerateCallStacksDlg(const CString& system, const CString& start, const CString& end, CWnd* parent);
    ~CVKGenerateCallStacksDlg() override;

    CString GetCallLevels() const { return m_strCallLevels; }
    // "Y"/"N" for each table, the grouping and the interrupt waits as digits, then "000000".
    CString GetOptions() const;
    UINT GetHelpTopicID() const override;
    // Whole numbers from 1 to 50: the text goes unquoted into the routine's parameters.
    static bool IsAcceptedCallLevels(const CString& levels);

    int m_iIncludeJobsTable = 0;
    int m_iIncludeJobsTable2 = 0;
    int m_iStackGroupDefault = 0;
    CString m_strCallLevels;
    int m_iIncludeIntWaits = 0;
    std::time_t m_timeStart = 0;
    std::time_t m_timeEnd = 0;
    CString m_strGivenStart;
    CString m_strGivenEnd;
    CString m_strStart;
    CString m_strEnd;
    CString m_strNotice;
    CComboBox m_cbGrouping;
    CComboBox m_cbCallLevels;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnCloseDialog();
    DECLARE_MESSAGE_MAP()
};

// The routine's parameter list as the prompter passes it after OK: the library and
// collection markers, the call levels unquoted, the options and the effective range.
CString BuildCallStackParameters(const CVKGenerateCallStacksDlg& dialog);

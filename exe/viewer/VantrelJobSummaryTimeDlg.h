#pragma once
// The parameters of the host analysis that totals jobs over every collection of a
// library created within a time range: the range, the output library (made at OK when
// missing, after a question) and the options text. The caller builds the call.
#include "CComboBox.h"
#include "VantrelDlg.h"

#include <ctime>

class CVantrelJobSummaryTimeDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelJobSummaryTimeDlg)
public:
    static constexpr UINT kTemplate = 4658;
    static constexpr UINT kIcon = 5988;
    static constexpr int kSystemCollections = 5;

    CVantrelJobSummaryTimeDlg(const CString& system, const CString& library, CWnd* parent, int componentType,
                              UINT templateId = kTemplate);

    // The stored-procedure manager's prompt for the job totals over a time range
    // (QZKMCSMJS); every other routine goes to the prompt registered before.
    static void Install();
    static constexpr const char* kRoutine = "QZKMCSMJS";
    // The routine's parameters: the release's first two digits, the output library, the
    // range, a blank, the options and the free text without its apostrophes.
    static CString AnalysisParameters(const CString& release, const CString& outputLibrary, const CString& from,
                                      const CString& to, const CString& options, const CString& userText);

    // The range the prompter knows, in any form the timestamp reader takes.
    void SetTimeRange(const CString& from, const CString& to);
    CString GetTargetLibrary() const { return m_strTargetLibrary; }
    // "1", 1331, "1", 1333, 7109 as digits, then the precision in two digits.
    CString GetOptionsText() const;

    CComboBox m_cbLibraries;
    CComboBox m_cbTargetLibraries;
    CComboBox m_cbPrecision;
    CString m_strDescription;
    CString m_strLibrary;
    int m_iComponentType = 0;
    CString m_strCollectionFile;
    CString m_strFromText;
    CString m_strToText;
    std::time_t m_timeFrom = 0;
    std::time_t m_timeTo = 0;
    CString m_strFromTimestamp;
    CString m_strToTimestamp;
    CString m_strTargetLibrary;
    CString m_strUserText;
    int m_iCheck1331 = 1;
    int m_iCheck1333 = 1;
    int m_iCheck7109 = 0;
    CString m_strGenericJobPrecision;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnCheck7109();
    DECLARE_MESSAGE_MAP()

private:
    void EnablePrecision();
};

#pragma once
// Starts a temporary-storage collection on a host: the output library, the collection's
// name, the job filter, the interval and their number, a description, and whether the
// server library's collector QZKMSYSTMP runs as a submitted job or in the interactive job.
#include "DialogRefusal.h"
#include "VantrelDlg.h"

class CVantrelStartTmpStgCollectionDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelStartTmpStgCollectionDlg)
public:
    static constexpr UINT kTemplate = 4644;
    static constexpr UINT kIcon = 4637;
    static constexpr int kComponentType = 16;
    enum : int
    {
        IDC_TS_LIBRARY = 4228,
        IDC_TS_NAME = 2486,
        IDC_TS_FILTER = 4176,
        IDC_TS_DURATION = 4082,
        IDC_TS_INTERVALS = 4196,
        IDC_TS_DESCRIPTION = 4073,
        IDC_TS_SUBMIT = 3118,
    };

    CVantrelStartTmpStgCollectionDlg(const CString& system, CWnd* parent);

    // What OK reads: library, name, filter and the numbers trimmed and upper-cased, the
    // description without its apostrophes.
    struct Request
    {
        CString library, name, filter, duration, intervals, description;
        void Clean();
    };
    using Refusal = DialogRefusal;
    static Refusal CheckLibrary(const Request& request);
    // Name, interval duration, number of intervals and description, in that order.
    static Refusal CheckValues(const Request& request);
    // The collector's parameters: the filter quoted with its apostrophes doubled, and the
    // numbers as read (the duration in seconds).
    static CString ParameterText(const Request& request);
    // A whole number, with an optional sign; INT_MIN for any other text.
    static int ReadWhole(const CString& text);

    CString m_strOutputLibrary;
    CString m_strCollectionName;
    CString m_strJobFilter;
    CString m_strIntervalDuration;
    CString m_strMaxIntervals;
    CString m_strDescription;
    int m_iSubmitJob = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

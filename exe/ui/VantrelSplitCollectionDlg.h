#pragma once
// How a collection is split into smaller ones: one new collection of a time range (or,
// for job-wait collections, an interval range), or a series of equal job-wait
// collections of so many intervals or minutes each. The collection's size and span come
// from the host; OK checks the answer against them and makes sure the target library
// exists. The caller runs the split from the members.
#include "VantrelDlg.h"

#include <ctime>
#include <initializer_list>
#include <utility>

class CVantrelSplitCollectionDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelSplitCollectionDlg)
public:
    static constexpr UINT kJobWaitTemplate = 3282;
    static constexpr UINT kTraceTemplate = 812;
    static constexpr UINT kIcon = 6412;
    static constexpr int kJobWait = 1;
    static constexpr int kTrace = 0;
    static constexpr const char* kBatchPreference = "CVantrelSplitCollectionDlg_m_iRunInBatch";
    enum : int
    {
        IDC_SPLIT_HEADING = 1770,
        IDC_SPLIT_COLLECTION_LABEL = 2431,
        IDC_SPLIT_COLLECTION = 4117,
        IDC_SPLIT_NOTE = 3542,
        IDC_SPLIT_LIBRARY_LABEL = 2429,
        IDC_SPLIT_LIBRARY = 4118,
        IDC_SPLIT_RANGE = 2441,
        IDC_SPLIT_SERIES = 2442,
        IDC_SPLIT_TOTAL_LABEL = 2430,
        IDC_SPLIT_TOTAL = 2434,
        IDC_SPLIT_START_LABEL = 3436,
        IDC_SPLIT_START = 4120,
        IDC_SPLIT_START_PICKER = 2448,
        IDC_SPLIT_START_MICROS = 4340,
        IDC_SPLIT_FIRST_LABEL = 3801,
        IDC_SPLIT_FIRST = 2440,
        IDC_SPLIT_END_LABEL = 2446,
        IDC_SPLIT_END = 2445,
        IDC_SPLIT_END_PICKER = 2449,
        IDC_SPLIT_END_MICROS = 4084,
        IDC_SPLIT_LAST_LABEL = 2443,
        IDC_SPLIT_LAST = 2450,
        IDC_SPLIT_BY_TIME = 2447,
        IDC_SPLIT_FROM_LABEL = 3437,
        IDC_SPLIT_FROM = 4121,
        IDC_SPLIT_TO_LABEL = 2437,
        IDC_SPLIT_TO = 2438,
        IDC_SPLIT_NAME_LABEL = 3869,
        IDC_SPLIT_NAME = 1960,
        IDC_SPLIT_TARGET_LABEL = 2428,
        IDC_SPLIT_TARGET = 4376,
        IDC_SPLIT_BATCH = 2660,
    };
    static constexpr const char* kNoTransferText =
        "A working FTP connection is required to use the 'Submit to batch' option and an FTP connection could not "
        "be established.  You may need to edit your Halvos connection and choose another transfer method "
        "compatible with your system or uncheck the 'Submit to batch' checkbox instead.";
    static constexpr const char* kBadLibraryText =
        "The library name specified is invalid.  Enter a valid library name.";

    // The fourth text is kept for the caller; kind 1 is a job-wait collection, any other a trace.
    CVantrelSplitCollectionDlg(const CString& system, const CString& library, const CString& collection,
                               const CString& other, CWnd* parent, const CString& timeStart, const CString& timeEnd,
                               int kind);
    ~CVantrelSplitCollectionDlg() override;

    bool IsJobWait() const { return m_iCollectionKind == kJobWait; }
    // 0 one range, 1 a series.
    int GetSplitMode() const { return m_nRadioSel[0]; }
    CString GetStartInterval() const { return m_strStartInterval; }
    CString GetEndInterval() const { return m_strEndInterval; }
    // The target library does not hold the collection file yet; FALSE without a connection.
    BOOL IsNewTarget();

    int m_iCollectionKind = 0;
    CString m_strOther;
    CString m_strLibrary;
    CString m_strCollection;
    CString m_strTotal;
    CString m_strMinInterval;
    CString m_strMaxInterval;
    CString m_strFirstTime;
    CString m_strLastTime;
    CString m_strFromTime;
    CString m_strToTime;
    CString m_strStartMicros = ".000000";
    CString m_strEndMicros = ".999999";
    std::time_t m_tmStart = 0;
    std::time_t m_tmEnd = 0;
    BOOL m_bByTime = TRUE;
    CString m_strStartInterval;
    CString m_strEndInterval;
    int m_iRunInBatch = 0;
    CString m_strNewCollection;
    CString m_strTargetLibrary;
    CString m_strRangeStart;
    CString m_strRangeEnd;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL DoInit() override;
    void SyncRadioGroups() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnRange();
    void OnSeries();
    void OnByTime();
    DECLARE_MESSAGE_MAP()

private:
    // The columns of the first row of the statement over the collection; a column the
    // statement lacks, or every one when no row came, is left empty.
    void ReadCollectionRow(const CString& sql, std::initializer_list<std::pair<const char*, CString*>> columns);
    void Refuse(const CString& text, const CString& heading, int control);
    void ShowControl(int id, bool show);
    void SetLabel(int id, const char* text);
};

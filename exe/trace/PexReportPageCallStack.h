#pragma once
// The call stack page of a trace report row: the stack of one event (unpacked on the host
// into QTEMP/QCALLSTACK and read back) and the walk through the events of the same thread
// or task, one at a time with the spinner or in jumps to the next different stack.
#include "CBitmap.h"
#include "CSpinButtonCtrl.h"
#include "PexReportPage.h"
#include "VirtualListCtrl.h"

#include <vector>

class CODBCDataManager;
struct NMHDR;

class CPexReportPageCallStack : public CPexReportPage
{
    DECLARE_DYNAMIC(CPexReportPageCallStack)
public:
    static constexpr UINT kTemplate = 3192;
    static constexpr UINT kList = 2348;
    static constexpr UINT kRecord = 4272;
    static constexpr UINT kInterval = 1692;
    static constexpr UINT kSpin = 1765;
    static constexpr UINT kSubsystem = 4162;
    static constexpr UINT kPool = 4265;
    static constexpr UINT kEventText = 7092;
    static constexpr UINT kTimestamp = 4153;
    static constexpr UINT kMode = 2359;
    static constexpr UINT kSkipMode = 2360;
    static constexpr UINT kThread = 1114;
    static constexpr UINT kRefreshButton = 1767;
    static constexpr UINT kJumpForwardButton = 1096;
    static constexpr UINT kJumpBackButton = 1097;
    // The buttons' images: refresh, jump forward, jump back.
    static constexpr UINT kRefreshBitmap = 408;
    static constexpr UINT kJumpForwardBitmap = 391;
    static constexpr UINT kJumpBackBitmap = 392;
    static constexpr int kColumnCount = 11;
    static constexpr const char* kModePreference = "CSWIntervalReportPageCallStack_m_iMode";
    static constexpr const char* kSkipModePreference = "CSWIntervalReportPageCallStack_m_iSkipMode";
    static constexpr const char* kNoMoreData = "No more data";
    static constexpr const char* kNoStackData = "No call stack data found";
    // The user space's layout: a header, 999 entries and the long-name entries after them.
    static constexpr int kHeaderSize = 128;
    static constexpr int kEntrySize = 384;
    static constexpr int kLongNameSize = 747;
    static constexpr int kLongNamesAt = 383745;

    explicit CPexReportPageCallStack(CPexDataDefinition* pDefinition);
    ~CPexReportPageCallStack() override;

    void SetQRECN(const CString& record) { m_strQRECN = record; }
    UINT GetTemplateID() const override { return kTemplate; }
    BOOL IsBusy() const override;
    BOOL Refresh() override;
    LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    virtual void StepForward();
    virtual void StepBack();
    virtual void JumpForward();
    virtual void JumpBack();
    void OnModeChanged();

    // The event query of the collection's event (its whole thread or task, in time order).
    static CString EventStatement(const CString& record);
    // The host command that unpacks the event's stack.
    static CString RetrieveCommand(const CString& collection, const CString& library, const CString& record);
    // One list row of a user-space entry (384 bytes of text, with the entry's raw bytes for
    // the addresses); the call level read, -1 when blank or not a number.
    struct StackRow
    {
        int level = -1;
        CString cells[kColumnCount];
        CString procedure;
    };
    static StackRow ReadEntry(const BYTE* text, const BYTE* raw);
    // A count of the user space's header (three characters of decimal text at offset): 0 for
    // blanks or anything but digits.
    static int HeaderCount(const BYTE* header, int offset);
    // The whole retrieval into the list and the name table.
    void RetrieveCallStack();

    CVirtualListCtrl m_listStack;
    CODBCDataManager* m_pEventManager = nullptr;
    CPexDataDefinition* m_pQueryDefinition = nullptr;
    CString m_strQRECN;
    CString m_strStack;
    CString m_strInterval;
    CString m_strQTSSBS;
    CString m_strQTSPL;
    CString m_strFirstInterval;
    CString m_strEventType;
    CString m_strEventSubtype;
    CString m_strEventName;
    CString m_strEventText;
    CString m_strTimestamp;
    int m_iMode = 2;
    bool m_bRequery = false;
    // The fields hold what the first refresh read; a record typed after that asks again.
    bool m_bFieldsShown = false;
    int m_iSkipMode = 0;
    std::vector<CString> m_arrProcNames;
    CString m_strThread;
    CSpinButtonCtrl m_spinInterval;
    CBitmap m_bmpRefresh, m_bmpJumpForward, m_bmpJumpBack;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSpin(NMHDR* pNotify, LRESULT* pResult);
    void OnRecordChanged();
    void OnRefreshButton();
    void OnJumpForward() { JumpForward(); }
    void OnJumpBack() { JumpBack(); }
    void OnModeSelection() { OnModeChanged(); }
    DECLARE_MESSAGE_MAP()

private:
    // One event on (1) or back (-1); the jump in that direction by the jump mode.
    void Step(int direction);
    void Jump(int direction);
    // Reads the event fields of the manager's row.
    void ReadEventRow(long row, bool withRecord);
    // The row's INTERVAL, fetched into the cache first.
    CString FetchedValue(const CString& column, long row);
    void ShowMessage(const CString& text);
    // The refuse of a busy page; TRUE when busy.
    BOOL RefuseWhenBusy();
    long RowCount() const;
    long Position() const;
    CString m_strPendingMessage;
    int m_nDefaultWidths[kColumnCount] = {};
};

#pragma once
// The General page of a trace collection's properties: description, type and status, the
// collection's properties as name and value rows, the times of its first and last event
// fetched on request, and the job log of the job that ran it.
#include "ColPage.h"
#include "PexColData.h"
#include "VirtualListCtrl.h"

class CPexDataDefinition;

class CPexColPageGen : public CColPage
{
    DECLARE_DYNAMIC(CPexColPageGen)
public:
    static constexpr const char* kRunning = "SQL RUNNING...";
    static constexpr const char* kNoEvents = "NO EVENTS FOUND!";
    static constexpr const char* kEventTimesStatement =
        "SELECT min(qtitsp) AS FIRSTTIME, max(qtitsp) AS LASTTIME FROM QTEMP/QAYPETIDX_<<LIBNAME>>_<<MBRNAME>>";

    CPexColPageGen(const CPexColData& record, CPexDataDefinition* pDefinition);
    ~CPexColPageGen() override;

    // 457 in error or ended in format 1, 458 for a session on the host, else 459.
    static UINT TemplateFor(const CPexColData& record);
    UINT GetTemplateID() const override { return TemplateFor(m_record); }
    BOOL HasDataManager() override { return FALSE; }
    UINT GetHelpTopicID() const override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam) override;
    void OnFetchEventTimes();
    void OnShowJobLog();

    // The type text: the subtype, and for kinds other than 0 and 1 " - " and the type.
    static CString TypeText(const CPexColData& record);
    // The rows of a collection with files, in their order (empty values included).
    static std::vector<std::pair<CString, CString>> PropertyRows(const CPexColData& record, const CString& systemName);
    // The rows of a session still on the host.
    static std::vector<std::pair<CString, CString>> SessionRows(const CPexColData& record);

    CPexColData m_record;
    CVirtualListCtrl m_list;
    CString m_strDescription;
    CString m_strTypeText;
    CString m_strStatusText;
    CString m_strFirstTime;
    CString m_strLastTime;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    bool HasList() const { return GetDlgItem(IDC_TWO_PANE_BODY_ID) != nullptr; }
    static constexpr int IDC_TWO_PANE_BODY_ID = 2348;
    // Runs the event-time statement; FALSE with the manager's error when it failed.
    BOOL RunEventTimes();
    // A busy page refuses a command with the busy text, on the error line and in the log.
    bool RefusedWhileBusy(const char* method);
    void ReleaseQuery();
};

#pragma once
// The "Call stack" page of the interval detail sheet: the general-information block of the
// thread in the current interval above the thread's call stack, which the server's
// RTVSTKDTA unpacks into the user space QCALLSTACK and the page reads back.
#include "CallStackUserSpace.h"
#include "SWIntervalReportPage.h"
#include "VKCallStackListCtrl.h"

#include <map>
#include <memory>
#include <vector>

class CODBCDataManager;
class CVantrelQueryDefinition;
class CVantrelRPC;

class CSWIntervalReportPageCallStack : public CSWIntervalReportPage
{
    DECLARE_DYNAMIC(CSWIntervalReportPageCallStack)
public:
    static constexpr UINT kTemplateID = 845;
    static constexpr UINT kList = 2348;
    static constexpr UINT kStackStatus = 3730;
    static constexpr UINT kHolderButton = 1664;
    static constexpr UINT kSaveToKBButton = 1665;
    static constexpr UINT kModeCombo = 2359;
    static constexpr UINT kIncludeLIC = 7153;
    static constexpr UINT kHeading = 1770;
    static constexpr UINT kListIcon = 4838;
    static constexpr const char* kModePreference = "CSWIntervalReportPageCallStack_m_iMode";
    static constexpr const char* kIncludeLICPreference = "CSWIntervalReportPageCallStack_m_iIncludeLIC";

    explicit CSWIntervalReportPageCallStack(CVantrelQueryDefinition* pDefinition);
    explicit CSWIntervalReportPageCallStack(CODBCDataManager* pDataManager);
    ~CSWIntervalReportPageCallStack() override;

    UINT GetTemplateID() const override { return kTemplateID; }
    BOOL DoInit() override;
    BOOL Refresh() override;
    BOOL IsSQLRunning() override;
    BOOL IsBusy() const override;
    BOOL GotoNextActiveInterval() override { return FindActiveInterval(true, true, false); }
    BOOL GotoPreviousActiveInterval() override { return FindActiveInterval(false, true, false); }

    // The columns the mode shows and their headings.
    void OnModeChanged();
    // A sheet of the holder of the current wait at the same interval.
    void OnShowHolder();
    // The number of columns the mode shows.
    static int VisibleColumns(int mode);

    // The stack of Java frames is shown (the collection's Java-stack flag).
    BOOL m_bJavaStack = FALSE;
    std::unique_ptr<CVantrelQueryDefinition> m_pIntervalQD;
    std::unique_ptr<CODBCDataManager> m_pIntervalDM;
    CVKCallStackListCtrl m_listCallStack;
    CString m_strStackStatus;
    int m_iHolderTaskCount = 0;
    CString m_strHolderDesc;
    std::vector<CString> m_arrProcedures;
    int m_iMode = 2;
    int m_iIncludeLIC = 1;
    int m_iModeAtStart = 2;
    int m_iIncludeLICAtStart = 1;
    int m_iCheckValue = 0;
    // The command of the last retrieval.
    CString m_strLastCommand;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The mode band under the block, the stack list below it taking the growth.
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnIncludeLICClicked();
    void OnCallStackItemChanged(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void ReadPreferences();
    // Builds or positions the interval list on the current interval; FALSE with the
    // message shown.
    BOOL PositionIntervalList();
    BOOL RetrieveStack();
    void UpdateHolder();
    void MergeJavaFrames(std::vector<CallStackSpace::Row>& rows, int mergeRow);
    void ShowRows(const std::vector<CallStackSpace::Row>& rows);
    CString IntervalField(const char* column) const;
    void ShowPageMessage(const CString& text, int kind) { SetError(text, kind, 0, 0, FALSE, TRUE); }

    // The interval list's row of each interval.
    std::map<int, long> m_mapIntervalRows;
    long m_lIntervalRow = -1;
};

#pragma once
// The General page of a job-wait collection's properties: the collection's run
// information from its run-information file joined with its interval file, and, while
// the collection runs, its collector job's job log and a refresh.
#include "ColPage.h"
#include "VirtualListCtrl.h"

class CODBCDataManager;
class CVorskDataDefinition;

class CVorskPageGen : public CColPage
{
    DECLARE_DYNAMIC(CVorskPageGen)
public:
    explicit CVorskPageGen(CVorskDataDefinition* pDefinition);

    UINT GetTemplateID() const override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override { return Refresh(); }
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnShowJobLog();
    void OnRefreshPage();

    // The run-information statement of the page, as the host runs it.
    static CString BuildStatement();
    // Runs the manager's statement for at most the rows; once more after a reset and a
    // reconnect when the connection was lost. FALSE with the error text when it failed or
    // (wantRow) no row came back.
    static BOOL RunWithReconnect(CODBCDataManager& manager, int rows, bool wantRow, CString& error);

    // The values the refresh derives from the run information.
    struct CRunTimes
    {
        CString strTotalTime;
        CString strInitTime;
        CString strSize;
    };
    // Durations and size by whether the last interval number equals the interval count.
    static CRunTimes DeriveRunTimes(const CString& start, const CString& firstIntervalStart, const CString& end,
                                    const CString& sizeKB, const CString& intervals, const CString& lastInterval);

    CVorskDataDefinition* m_pCollection;
    bool m_bActive;
    CString m_strCollectingJob;
    CString m_strJobDisplay;
    CString m_strDescription;
    CString m_strStatus;
    CString m_strTotalTime, m_strInitTime, m_strStartTime, m_strEndTime, m_strSize, m_strIntervals;
    CString m_strFirstInterval, m_strLastInterval, m_strSystemName2, m_strRelease, m_strSerial, m_strTypeModel;
    CString m_strFrestelType, m_strProcessors, m_strCycles, m_strFileLevel, m_strCollectorStatus, m_strCriteriaStatus;
    CVirtualListCtrl m_list;

protected:
    DECLARE_MESSAGE_MAP()
};

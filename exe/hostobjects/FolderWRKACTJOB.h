#pragma once
// The host's active jobs as a live list: "Active jobs" and "Server jobs" under work management,
// and the jobs of one subsystem. One SQL statement over QSYS2/ACTIVE_JOB_INFO, joined with the
// jobs' TCP connections, from the filters and perspective the active-jobs pane saves.
#include "FolderStats.h"

class CFolderWRKACTJOB : public CFolderStats
{
    DECLARE_DYNAMIC(CFolderWRKACTJOB)
public:
    static constexpr int kActiveJobsType = 26;
    static constexpr int kServerJobsType = 98;
    static constexpr int kJvmJobsType = 99;
    static constexpr int kFirstBlock = 100;
    static constexpr int kJvmPerspective = 12;

    // What one statement asks, read from the pane's preferences or fixed by the variant.
    struct Filter
    {
        CString status = "*ACTIVE";
        CString jobName = "*ALL";
        CString jobUser = "*ALL";
        CString jobNumber = "*ALL";
        CString currentUser = "*ALL";
        CString subsystem;
        CString minimumCpu = "*ALL";
        CString minimumIo;
        CString sqlText;
        CString activeStatus;
        CString jobQueue;
        CString jobQueueLibrary;
        int perspective = 1;
        bool serverJobs = false;
    };
    // The statement of a filter; orderBy is the folder's ORDER BY text.
    static CString Statement(const Filter& filter, bool picker, bool resetStatistics, const CString& orderBy);

    CFolderWRKACTJOB(CFolder* parent, bool serverJobs, const CString& subsystem, bool jvm, const CString& jobQueue,
                     const CString& jobQueueLibrary);

    // The filter of the next statement: the pane's for the plain and server lists, else the variant's.
    Filter ReadFilter() const;
    // The statement of the next build; an emptied statistics marker asks the host for a reset
    // and is set again.
    CString BuildSQL(bool picker);

    void SetupListColumns(CVirtualList* list) override { CFolder::SetupListColumns(list); }
    BOOL BuildList() override;
    int LoadNewRows() override;
    bool IsExplorable() override { return true; }
    CString GetListTitle() override;
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Job name"; }
    CString GetKeyColumn() const override { return "JBNAME"; }
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;

protected:
    bool m_bServerJobs;
    CString m_strSubsystem;
    CString m_strJobQueue;
    CString m_strJobQueueLib;
    bool m_bJVM;
    bool m_bCountRows = true;
    // The perspective of the latest statement: its rows are JVM jobs at perspective 12.
    int m_iLastPerspective = 1;
};

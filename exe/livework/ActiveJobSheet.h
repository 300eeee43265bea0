#pragma once
// The sheet of one job that runs on a host: the job's identity, its general information
// loaded from the host's job information, and its pages. Modeless; user-interface thread.
#include "ActiveJobGeneralInfo.h"
#include "ActiveJobPageCallStack.h"
#include "ActiveJobPageDetails.h"
#include "ActiveJobPageEnvVars.h"
#include "ActiveJobPageJVMArgsList.h"
#include "ActiveJobPageJVMProps.h"
#include "ActiveJobPageLibList.h"
#include "ActiveJobPageOpenFiles.h"
#include "ActiveJobPageOpenIFSFiles.h"
#include "ActiveJobPageSQL.h"
#include "ActiveJobPageSQLCursors.h"
#include "ActiveJobPageLocks.h"
#include "ActiveJobPageMsg.h"
#include "ActiveJobRecord.h"
#include "ActiveJobThreadEntry.h"
#include "AppPropertySheet.h"

#include <vector>

class CVantrelRPC;
class CVirtualDataManager;

class CActiveJobSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CActiveJobSheet)
public:
    static constexpr const char* kCaption = "Active Job Properties";
    static constexpr const char* kNoConnection = "No connection";

    CActiveJobSheet(CVirtualDataManager* manager, const CString& system, const CActiveJobRecord& record, CWnd* parent,
                    int startPage, int number, const CString& text);
    // The same job in a new sheet, on the other sheet's active page; the parent is the other
    // sheet window's unless given (a merged window that takes the sheet over).
    explicit CActiveJobSheet(CActiveJobSheet& other, CWnd* parent = nullptr);
    ~CActiveJobSheet() override;

    // The factory the lists, views and report definitions reach the sheet through.
    static void Register();
    // The record a live row opens: the request's job, active, its row flag as the JVM flag.
    static CActiveJobRecord RecordOf(const CString& name, const CString& user, const CString& number, BOOL jvm);

    BOOL OnInitDialog() override;
    // Busy as any sheet, except that a page's worker does not keep the sheet from closing.
    BOOL IsBusy() const override;
    void AddPages() override;
    UINT GetHelpTopicID() const override { return 0; }
    // Loads the job's information from the host; FALSE, with the reason in the message line
    // and m_strLastError, when the host cannot say.
    BOOL LoadGeneralInfo(CWnd* window, BOOL threadScope);
    CString DumpViewInfo();
    // Rebuilds the thread list from the host; the old list stays when the host cannot say.
    void LoadThreadList();
    // The listed thread whose text is the current thread; null when it is not listed.
    const CActiveJobThreadEntry* FindThreadEntry() const;

    const CActiveJobRecord& GetRecord() const { return m_record; }
    const CString& GetQualifiedJob() const { return m_strQualifiedJob; }
    const CString& GetJobText() const { return m_strJobText; }
    BOOL IsGeneralInfoLoaded() const { return !m_bRefreshOnActivate; }

    CString m_strJobName;
    CString m_strJobUser;
    CString m_strJobNumber;
    CString m_strThread;
    BOOL m_bJvm = FALSE;
    BOOL m_bActive = FALSE;
    CString m_strMessageId;
    CActiveJobGeneralInfo m_info;
    CString m_strLastError;
    std::vector<CActiveJobThreadEntry> m_vecThreads;
    CActiveJobPageCallStack m_pageCallStack;
    CActiveJobPageDetails m_pageDetails;
    CActiveJobPageLibList m_pageLibList;
    CActiveJobPageOpenFiles m_pageOpenFiles;
    CActiveJobPageOpenIFSFiles m_pageOpenIFSFiles;
    CActiveJobPageSQL m_pageSQL;
    CActiveJobPageSQLCursors m_pageSQLCursors;
    CActiveJobPageMsg m_pageMsg;
    CActiveJobPageLocks m_pageJobLocks;
    CActiveJobPageLocks m_pageThreadLocks;
    CActiveJobPageEnvVars m_pageEnvVars;
    CActiveJobPageJVMArgsList m_pagePaseEnvVars;
    CActiveJobPageJVMArgsList m_pageJvmArgs;
    CActiveJobPageJVMProps m_pageJvmProps;
    CActiveJobPageJVMArgs m_pageJvmLocks;
    CActiveJobPageJVMArgs m_pageJvmGC;
    CActiveJobPageJVMArgs m_pageJvmThreads;

private:
    void Build(const CActiveJobRecord& record);
    // The wait object and its holder, from the job's locks; left empty when the host cannot say.
    void LoadWaits(CVantrelRPC* session, BOOL threadScope);
    BOOL Fail(const CString& text);

    CActiveJobRecord m_record;
    CVirtualDataManager* m_pCallerManager = nullptr;
    CString m_strJobText;
    CString m_strQualifiedJob;
};

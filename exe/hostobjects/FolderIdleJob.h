#pragma once
// A job of the host that is not active, waiting on a job queue or ended with its output kept:
// it has no threads, and opened it lists its spooled files. Ending it and its properties are
// the job folder's.
#include "FolderJob.h"

class CFolderIdleJob : public CFolderJob
{
    DECLARE_DYNAMIC(CFolderIdleJob)
public:
    static constexpr int kFolderType = 765;

    CFolderIdleJob(CFolder* parent, const CString& name, const CString& user, const CString& number, bool onJobQueue);

    bool IsOnJobQueue() const { return m_bOnJobQueue; }

    BOOL BuildList() override;
    UINT GetMenuId() override;
    CString GetNameColumnCaption() const override { return "Spool file name"; }
    CString GetColumnSetVersion() const override { return "IdleJob_24_10_10"; }
    CString GetKeyColumn() const override { return "SPLFNAME"; }
    FolderFieldList* GetFieldDefinitions() override;

private:
    bool m_bOnJobQueue;
};

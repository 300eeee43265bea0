#pragma once
// One thread of an active job, as the host's thread list reports it; its properties open the
// live-job sheet on the job at that thread.
#include "Folder.h"

class CFolderJob;

class CFolderThread : public CFolder
{
    DECLARE_DYNAMIC(CFolderThread)
public:
    static constexpr int kFolderType = 33;

    // The id text as listed: of 16 hexadecimal characters the last 8 are the thread id,
    // another text is the id whole.
    CFolderThread(CFolder* parent, const CString& idText);
    static CString ThreadIdOf(const CString& idText);

    const CString& GetThreadId() const { return m_strThreadId; }
    // The job's 26-character qualified name, ":" and the thread id; empty without a job.
    CString GetQualifiedName() const;

    BOOL BuildList() override { return TRUE; }
    UINT GetMenuId() override;
    bool IsLeafInTree() override { return true; }
    bool HasProperties() override { return true; }
    // The live-job sheet on the parent job at this thread; nothing without a job; 0.
    int DisplayProperties(IVantrelWindow* window) override;

private:
    CFolderJob* Job() const;

    CString m_strThreadId;
};

#include "FolderThread.h"

#include "ActiveJobSheet.h"
#include "AppLog.h"
#include "FolderJob.h"
#include "HostObjectsResourceIds.h"

IMPLEMENT_DYNAMIC(CFolderThread, CFolder)

namespace
{
constexpr int kListedIdLength = 16;
constexpr int kThreadIdLength = 8;
} // namespace

CFolderThread::CFolderThread(CFolder* parent, const CString& idText)
    : CFolder(parent, CString()), m_strThreadId(ThreadIdOf(idText))
{
    m_iFolderType = kFolderType;
    InitFieldDefinitions();
    SetValue(0, idText);
}

CString CFolderThread::ThreadIdOf(const CString& idText)
{
    return idText.GetLength() == kListedIdLength ? idText.Right(kThreadIdLength) : idText;
}

CFolderJob* CFolderThread::Job() const
{
    return dynamic_cast<CFolderJob*>(GetParent());
}

CString CFolderThread::GetQualifiedName() const
{
    const CFolderJob* job = Job();
    return job ? job->GetQualifiedName() + ":" + m_strThreadId : CString();
}

UINT CFolderThread::GetMenuId()
{
    return IDR_THREAD_MENU;
}

int CFolderThread::DisplayProperties(IVantrelWindow* /*window*/)
{
    CFolderJob* job = Job();
    if (!job)
        return 0;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderThread::DisplayProperties");
    CActiveJobRecord record =
        CActiveJobSheet::RecordOf(job->GetJobName(), job->GetJobUser(), job->GetJobNumber(), FALSE);
    record.m_strThread = m_strThreadId;
    job->OpenJobSheet(record);
    return 0;
}

#pragma once
// One job of the host as a row of a live work list: deleting it ends the job controlled,
// and its qualified name is the 26-character form host APIs take.
#include "Folder.h"
#include "FolderKinds.h"

#include <vector>

struct CActiveJobRecord;

class CFolderJob : public CFolder, public IJobFolder
{
    DECLARE_DYNAMIC(CFolderJob)
public:
    static constexpr int kFolderType = 32;

    CFolderJob(CFolder* parent, const CString& name, const CString& user, const CString& number, BOOL fill);

    // Name and user padded or cut to 10 characters, the number to 6.
    static CString QualifiedJobName(const CString& name, const CString& user, const CString& number);
    // The ENDJOB of a qualified job name, controlled with a delay of 30 seconds or immediate.
    static CString EndJobCommand(const CString& qualified, bool immediately);
    // "Job NAME/USER/NUMBER ending" of a qualified job name.
    static CString EndJobDescription(const CString& qualified);

    CString GetQualifiedName() const;
    CString GetJobText() const override;
    CString GetJobName() override { return m_strJobName; }
    CString GetJobUser() const { return m_strJobUser; }
    CString GetJobNumber() const { return m_strJobNumber; }
    // FALSE once the host has reported the job inactive; asked again while it is active.
    BOOL IsActive();
    void SetJVM(BOOL jvm) { m_bJVM = jvm; }
    BOOL IsJVM() const { return m_bJVM; }
    int EndJobImmed();
    // The ENDTCPCNN of a socket row's "address: port" texts and its description; an empty
    // command for a text that is not an address and a port.
    static CString EndConnectionCommand(const CString& localHost, const CString& remoteHost);
    static CString EndConnectionDescription(const CString& qualified);

    // IJobFolder
    BOOL EndJobImmediately() override { return EndJobImmed(); }
    BOOL EndTCPConnection() override;
    BOOL AnalyzeJVM() override { return OnAnalyzeJVM(); }

    // The server program's call for the job's stored texts and the output library.
    static CString JvmDumpStatement(const CString& name, const CString& user, const CString& number,
                                    const CString& library);
    BOOL OnAnalyzeJVM();

    // The attribute keys the thread list asks the host for, in their order.
    static const std::vector<int>& ThreadKeys();
    // A percentage the host reports in tenths, with one decimal; "0" for none.
    static CString TenthsText(const CString& tenths);

    // The host's threads of an active job; the first listing resets their elapsed statistics.
    BOOL BuildList() override;
    FolderFieldList* GetFieldDefinitions() override;
    int Delete() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool IsLeafInTree() override { return true; }
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    // The live-job sheet on this job, modeless in the main frame; 0.
    int DisplayProperties(IVantrelWindow* window) override;
    bool CanEditFields() override { return true; }
    CString GetColumnSetVersion() const override
    {
        // Made once: a list row per job asks for it.
        static const CString version("Job_24_10_10");
        return version;
    }
    CString GetNameColumnCaption() const override { return "Thread ID"; }
    CString GetKeyColumn() const override { return "THREADID"; }

    // The live-job sheet on the record, modeless in the main frame.
    void OpenJobSheet(const CActiveJobRecord& record);

private:
    CString m_strJobName;
    CString m_strJobUser;
    CString m_strJobNumber;
    BOOL m_bActive = TRUE;
    BOOL m_bJVM = FALSE;
    // Empty until the first thread listing.
    CString m_strListedBefore;
};

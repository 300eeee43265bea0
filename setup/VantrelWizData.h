#pragma once
// The record every page of a wizard shares: the install settings, the wizard's owner and
// system, the job queue the pages choose, and the saved submit-job options, which are
// written back when the record goes.
#include "InstallerLinks.h"
#include "InstallBuildCaches.h"
#include "WizardData.h"

#include <memory>

class CVantrelRPC;
class CWnd;

class CVantrelWizData : public CWizardData
{
public:
    CVantrelWizData(CWnd* owner, const CString& system, const CString& text1 = CString(),
                    const CString& text2 = CString(), const CString& text3 = CString(),
                    const ConnectionInfo* connection = nullptr);
    virtual ~CVantrelWizData();

    // The system's session for the owner window, null when none comes about.
    CVantrelRPC* GetRPCConnection();
    // The install settings' subsystem and the job queue exist and the subsystem is active;
    // otherwise FALSE after the reason went through the installer's message box.
    virtual BOOL CheckSubsystemAndJobQueue();

    CWnd* m_pOwner = nullptr;
    HWND m_hOwner = nullptr;
    CString m_strSystem;
    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
    CString m_strJobQueueLib;
    CString m_strJobQueue;
    CString m_strJobD;
    CString m_strJobDLib;
    CString m_strSbmUser;
    CString m_strSbmJob;
    CString m_strSysLibl;
    CString m_strCurLib;
    CString m_strInlLibl;
    CString m_strAlwMltThd;
    CString m_strSplfAcn;
    int m_iUnused = 0;
    int m_iRelease = 730;
    int m_iConnectionValue = 1;
    BOOL m_bFlag1 = FALSE;
    BOOL m_bFlag2 = FALSE;
    std::vector<CString> m_list1;
    std::vector<CString> m_list2;
    std::unique_ptr<ConnectionInfo> m_pConnection;
    // The web listings of the Welcome page; its fetch workers hold a share.
    std::shared_ptr<InstallBuildCaches> m_pBuildCaches = std::make_shared<InstallBuildCaches>();
};

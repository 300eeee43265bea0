#include "VantrelWizData.h"

#include "CWnd.h"
#include "HostApiWrappers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowStyles.h"
#include "globals.h"

namespace
{
struct SubmitOption
{
    const char* name;
    CString CVantrelWizData::*member;
    const char* defaultValue;
};
// In the order the options are written back.
constexpr SubmitOption kSubmitOptions[] = {
    {"SBMJOB_USER", &CVantrelWizData::m_strSbmUser, "*CURRENT"},
    {"SBMJOB_JOB", &CVantrelWizData::m_strSbmJob, "*JOBD"},
    {"SBMJOB_SYSLIBL", &CVantrelWizData::m_strSysLibl, "*CURRENT"},
    {"SBMJOB_CURLIB", &CVantrelWizData::m_strCurLib, "*CURRENT"},
    {"SBMJOB_INLLIBL", &CVantrelWizData::m_strInlLibl, "*CURRENT"},
    {"SBMJOB_ALWMLTTHD", &CVantrelWizData::m_strAlwMltThd, "*JOBD"},
    {"SBMJOB_SPLFACN", &CVantrelWizData::m_strSplfAcn, "*CURRENT"},
    {"SBMJOB_JOBD", &CVantrelWizData::m_strJobD, "RUZEDUD"},
    {"SBMJOB_JOBD_LIB2", &CVantrelWizData::m_strJobDLib, "QZKMGUI"},
};
constexpr const char* kCaption = "KVD Vantrel for Halvos";
} // namespace

CVantrelWizData::CVantrelWizData(CWnd* owner, const CString& system, const CString& text1, const CString& text2,
                                 const CString& text3, const ConnectionInfo* connection)
    : m_pOwner(owner), m_hOwner(owner && ::IsWindow(owner->GetSafeHwnd()) ? owner->GetSafeHwnd() : nullptr),
      m_strSystem(system), m_strText1(text1), m_strText2(text2), m_strText3(text3),
      m_pConnection(connection ? std::make_unique<ConnectionInfo>(*connection) : nullptr)
{
    for (const SubmitOption& option : kSubmitOptions)
        this->*option.member = CVantrelPreferences::GetString(option.name, option.defaultValue);
    if (!m_strSystem.IsEmpty())
    {
        const int release = atoi(HostReleaseCodeOf(GetHostVersionRelease(m_strSystem)).GetString());
        if (release > 0)
            m_iRelease = release;
    }
}

CVantrelWizData::~CVantrelWizData()
{
    for (const SubmitOption& option : kSubmitOptions)
        CVantrelPreferences::SetString(option.name, this->*option.member, TRUE);
}

CVantrelRPC* CVantrelWizData::GetRPCConnection()
{
    CVantrelRPCMgr* sessions = CVantrelDBConnectionMap::GetSessionManager();
    if (!sessions || m_strSystem.IsEmpty())
        return nullptr;
    CString error;
    return sessions->GetConnection(m_strSystem, m_hOwner, error, 0, CString(), CString(), 0, TRUE);
}

BOOL CVantrelWizData::CheckSubsystemAndJobQueue()
{
    CVantrelRPC* session = GetRPCConnection();
    const CString subsystem = m_strVKSubsystemLib + "/" + m_strVKSubsystemName;
    if (!session || !session->CheckObject(m_strVKSubsystemLib, m_strVKSubsystemName, "*SBSD"))
    {
        MsgBoxHWnd(m_hOwner, "The subsystem '" + subsystem + "' does not exist.  Reinstall server builds.",
                   MB_ICONERROR, kCaption);
        return FALSE;
    }
    if (!session->CheckObject(m_strJobQueueLib, m_strJobQueue, "*JOBQ"))
    {
        MsgBoxHWnd(m_hOwner,
                   "The job queue '" + m_strJobQueueLib + "/" + m_strJobQueue +
                       "' does not exist.  Reinstall server builds.",
                   MB_ICONERROR, kCaption);
        return FALSE;
    }
    if (StartSubsystemIfInactive(session, m_strVKSubsystemLib, m_strVKSubsystemName, m_hOwner))
        return TRUE;
    MsgBoxHWnd(m_hOwner,
               "The subsystem '" + subsystem +
                   "' is not active.  Unable to start any collections until this subsystem is started.",
               MB_ICONERROR, kCaption);
    return FALSE;
}

#include "VantrelWizData.h"

#include "AppWndLink.h"
#include "CWnd.h"
#include "HostApi.h"
#include "HostCommandText.h"
#include "HostNames.h"
#include "JobHelpers.h"
#include "ServerLibraryValues.h"
#include "SystemCache.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

#include <cstdlib>
#include <vector>

namespace
{
constexpr const char* kWizDataHostKind = "Halvos";
constexpr const char* kWizDataReinstall = "' does not exist.  Reinstall server builds.";
} // namespace

const std::array<CVantrelWizData::SubmitOptionPreference, CVantrelWizData::kSubmitOptionCount>&
CVantrelWizData::SubmitOptionPreferences()
{
    static const std::array<SubmitOptionPreference, kSubmitOptionCount> preferences = {{
        {"SBMJOB_USER", "*CURRENT"},
        {"SBMJOB_JOB", "*JOBD"},
        {"SBMJOB_SYSLIBL", "*CURRENT"},
        {"SBMJOB_CURLIB", "*CURRENT"},
        {"SBMJOB_INLLIBL", "*CURRENT"},
        {"SBMJOB_ALWMLTTHD", "*JOBD"},
        {"SBMJOB_SPLFACN", "*CURRENT"},
        {"SBMJOB_JOBD", "RUZEDUD"},
        {"SBMJOB_JOBD_LIB2", "QZKMGUI"},
    }};
    return preferences;
}

CVantrelWizData::CVantrelWizData(CWnd* pOwner, const CString& strSystem, const CString& strLibrary,
                                 const CString& strName, const CString& strComponent, const int* pSource)
    : m_strSystem(strSystem), m_strComponent(strComponent), m_strLibrary(strLibrary), m_strName(strName),
      m_pSource(pSource)
{
    const auto& preferences = SubmitOptionPreferences();
    for (size_t i = 0; i < preferences.size(); ++i)
        m_strSubmit[i] = CVantrelPreferences::GetString(preferences[i].m_pszName, preferences[i].m_pszDefault);
    m_strSubmitRead = m_strSubmit;
    m_owner.Set(pOwner);
    if (!m_strSystem.IsEmpty() && CSystemCache::GetSystemType(m_strSystem) == kWizDataHostKind)
    {
        const int release = std::atoi(GetServerVRM(GetRPCConnection()).GetString());
        if (release > 0)
            m_nHostRelease = release;
    }
    if (m_pSource)
        m_nOption = *m_pSource;
    if (!m_strSystem.IsEmpty())
        ReadJobQueue();
}

CVantrelWizData::~CVantrelWizData()
{
    const auto& preferences = SubmitOptionPreferences();
    // Only what this record changed: the many short-lived records leave the store alone.
    for (size_t i = 0; i < preferences.size(); ++i)
        if (m_strSubmit[i] != m_strSubmitRead[i])
            CVantrelPreferences::SetString(preferences[i].m_pszName, m_strSubmit[i], TRUE);
}

CVantrelRPC* CVantrelWizData::GetRPCConnection()
{
    CString error;
    return CVantrelRPCMgr::GetConnection(m_strSystem, GetOwnerWnd(), error, 0);
}

bool CVantrelWizData::ReadJobQueue()
{
    std::vector<CString> words;
    if (!ReadJobQueueDataArea(m_strSystem, dynamic_cast<IVantrelWindow*>(GetOwnerWnd()), &words))
        return false;
    CString* fields[] = {&m_strSubsystemLibrary, &m_strSubsystem, &m_strJobQueueLibrary, &m_strJobQueue};
    for (size_t i = 0; i < words.size() && i < std::size(fields); ++i)
        if (!words[i].IsEmpty())
            *fields[i] = words[i];
    return true;
}

void CVantrelWizData::ReloadJobQueue()
{
    if (!m_strSystem.IsEmpty())
        ReadJobQueue();
}

int CVantrelWizData::Refuse(const CString& text)
{
    // Without an owner window the main window shows it.
    auto* owner = dynamic_cast<IVantrelWindow*>(GetOwnerWnd());
    MsgBox(owner ? owner : GetAppWnd(), text, MB_ICONINFORMATION, kCaption);
    return 0;
}

int CVantrelWizData::CheckHost()
{
    CVantrelRPC* session = GetRPCConnection();
    const CString subsystem = m_strSubsystemLibrary + "/" + m_strSubsystem;
    const CString queue = m_strJobQueueLibrary + "/" + m_strJobQueue;
    // Words of the data area that are no object names are never sent to the host.
    const bool subsystemNamed = AreHostNames({m_strSubsystemLibrary, m_strSubsystem});
    if (!subsystemNamed || !CheckObject_CHKOBJ(session, m_strSubsystemLibrary, m_strSubsystem, "*SBSD", "", FALSE))
        return Refuse("The subsystem '" + subsystem + kWizDataReinstall);
    if (!AreHostNames({m_strJobQueueLibrary, m_strJobQueue}) ||
        !CheckObject_CHKOBJ(session, m_strJobQueueLibrary, m_strJobQueue, "*JOBQ", "", FALSE))
        return Refuse("The job queue '" + queue + kWizDataReinstall);
    if (StartSubsystemIfInactive(session, m_strSubsystem, m_strSubsystemLibrary))
        return 1;
    return Refuse("The subsystem '" + subsystem +
                  "' is not active.  Unable to start any collections until this subsystem is started.");
}

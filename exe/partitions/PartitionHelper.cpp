#include "PartitionHelper.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "DataManagerLink.h"
#include "HelperProcesses.h"
#include "MessageCore.h"
#include "PartitionTexts.h"
#include "PuttyLocation.h"
#include "TextHelpers.h"
#include "VantrelClipboard.h"
#include "VantrelPreferences.h"
#include "VantrelSetAnalysisDBDlg.h"
#include "VantrelSystemSelectionDlg.h"
#include "WindowRouting.h"
#include "Workstation.h"

namespace
{
int ComponentTypeOf(const CString& system)
{
    const CString type = GetConfiguredSystemType(system);
    if (type == "Pellor")
        return 10;
    if (type == "Zebrun")
        return 4;
    return 11;
}
} // namespace

CPartitionHelper::CPartitionHelper(HWND owner, const CString& system, int componentType, BOOL partitionSettings)
    : CZebrunHelper(nullptr, system, componentType, partitionSettings)
{
    m_iAnalysisDBType = CVantrelPreferences::GetInt("AnalysisDBType", 0);
    m_bPuttyFound = TRUE;
    if (owner && IsWindow(owner))
        m_hOwner = owner;
    else if (GetAppWndHwnd() && IsWindow(GetAppWndHwnd()))
        m_hOwner = GetAppWndHwnd();
    m_pOwnerWnd = m_hOwner ? dynamic_cast<IVantrelWindow*>(platform::GetWindowTarget(m_hOwner)) : nullptr;
    InitSettings();
    m_bSettingsFlag = partitionSettings;
    if (componentType == -1 && !system.IsEmpty())
        m_iConnectionKind = ComponentTypeOf(system);
}

void CPartitionHelper::InitSettings()
{
    m_bSettingsFlag = FALSE;
    m_iSession = 0;
    CVantrelPreferences::GetString("DQScriptDir", "/tmp/vantrel/");
    CVantrelPreferences::GetString("DQDataDir", "/tmp/vantrel/data/");
    // No Java runtime here: the console is a native program; the setting is still read.
    m_strJavaProgram = CVantrelPreferences::GetInt("DQShowJava", 0) != 0 ? "java" : "javaw";
    GetPuttyDir();
}

CString CPartitionHelper::ScriptDirectory()
{
    return CVantrelPreferences::GetString("DQScriptDir", "/tmp/vantrel/");
}

bool CPartitionHelper::GetPartitionSettings() const
{
    return m_bSettingsFlag != FALSE;
}

void CPartitionHelper::GetSystemList(std::vector<CString>* list) const
{
    if (list)
        SplitDelimitedString(m_strSystem, list, false, ",", false, true);
}

CString CPartitionHelper::GetTovkDir() const
{
    const CString folder = GetAppDataDir() + "/TOVK/" + m_strSystem + "/";
    CreateDirectoryPath(folder);
    return folder;
}

CString CPartitionHelper::GetKeepAliveName() const
{
    // The session's files are named as its key: one session, one set of files, whatever
    // the spelling of the system that reaches it.
    return SessionKey(m_strSystem, m_iSession) + "_SSHKeepAlive";
}

IVantrelWindow* CPartitionHelper::GetOwnerWnd() const
{
    return GetValidWnd(m_pOwnerWnd, m_hOwner, TRUE);
}

void CPartitionHelper::SetSystem(const CString& system)
{
    if (system == m_strSystem)
        return;
    m_strSystem = system;
    m_strServerBuild.Empty();
    m_strServerBuildDate.Empty();
}

void CPartitionHelper::SetCollectionSystems()
{
    if (!m_strSystem.IsEmpty())
        CVantrelPreferences::SetString(m_strSystem + "_Collection_Systems", m_strSystem, TRUE);
}

void CPartitionHelper::SetDefaultAnalysisSystem(const CString& system)
{
    CVantrelPreferences::SetString("VantrelAnalysisSystem", system, TRUE);
    if (system.IsEmpty())
        GetDefaultAnalysisSystem(CString(), "Halvos");
}

CString CPartitionHelper::GetDefaultAnalysisSystem(const CString&, const CString&)
{
    CString result = CVantrelPreferences::GetString("VantrelAnalysisSystem", CString());
    if (!result.IsEmpty())
        return result;
    VANTREL_LOG("Creating modal dialog", LOG_INFO, "CZebrunHelper::GetDefaultAnalysisSystem");
    IVantrelWindow* owner = GetOwnerWnd();
    CVantrelSystemSelectionDlg dialog(owner ? dynamic_cast<CWnd*>(owner) : nullptr, CString(),
                                      "Vantrel - Frestel Connections provides additional analysis functions using a "
                                      "database.  If you wish to use these functions, please select the desired "
                                      "Halvos system below:",
                                      "System selection", FALSE, "Halvos");
    if (dialog.DoModal() != IDOK)
        return CString();
    result = dialog.m_strSystems;
    CVantrelPreferences::SetString("VantrelAnalysisSystem", result, TRUE);
    return result;
}

bool CPartitionHelper::AskAnalysisDatabase(HWND owner, int componentType)
{
    CVantrelSetAnalysisDBDlg dialog(m_strSystem, componentType, CWnd::FromHandle(owner));
    return dialog.DoModal() == IDOK;
}

CString CPartitionHelper::SessionKey(const CString& system, int session)
{
    CString key = system + CString::Formatted("_%d", session);
    return TrimUpper(key);
}

bool CPartitionHelper::IsSSHSessionRunning(const CString& system, int session)
{
    return IsHelperProcessRunning(SessionKey(system, session)) != FALSE;
}

void CPartitionHelper::EndAllSSHSessions()
{
    EndAllHelperProcesses();
}

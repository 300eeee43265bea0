#include "FolderSubsystem.h"

#include "AppLog.h"
#include "FolderLinks.h"
#include "HostObjectsResourceIds.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CFolderSubsystem, CFolderWRKACTJOB)

namespace
{
CString SubsystemCleaned(CString text)
{
    return TrimUpper(text);
}
} // namespace

CFolderSubsystem::CFolderSubsystem(CFolder* parent, const CString& name, const CString& library)
    : CFolderWRKACTJOB(parent, false, name, false, CString(), CString()), m_strName(name), m_strLibrary(library)
{
    m_iFolderType = kFolderType;
    SetValue(0, name);
}

CString CFolderSubsystem::StartCommand(const CString& name, const CString& library)
{
    return "QSYS/STRSBS SBSD(" + SubsystemCleaned(library) + "/" + SubsystemCleaned(name) + ") ";
}

CString CFolderSubsystem::StartDescription(const CString& name, const CString& library)
{
    return "Subsystem " + SubsystemCleaned(name) + " in library " + SubsystemCleaned(library) + " starting";
}

BOOL CFolderSubsystem::StartSubsystem()
{
    CRemoteCommand::AddCommand(m_strSystem, StartCommand(m_strName, m_strLibrary),
                               StartDescription(m_strName, m_strLibrary));
    return TRUE;
}

int CFolderSubsystem::DisplayProperties(IVantrelWindow* window)
{
    (void)window;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderSubsystem::DisplayProperties");
    OpenObjectProperties(m_strLibrary, m_strName, "*SBSD", CString(), CString());
    return 0;
}

UINT CFolderSubsystem::GetMenuId()
{
    return IDR_SUBSYSTEM_MENU;
}

// CVKWizV6Data: the definitions stored in QUSRSYS/QAPYVKDFN and the definition command
// of a collection's run information.
#include "VKWizV6Data.h"

#include "AppWndLink.h"
#include "CWnd.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "SingleValueQuery.h"
#include "TextHelpers.h"
#include "VorskDataDefinition.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

namespace
{
CString SqlString(CString text)
{
    text.Replace("'", "''");
    return "'" + text + "'";
}
} // namespace

CString CVKWizV6Data::ReadStoredCommand(const CString& name)
{
    CString command;
    if (!RetrieveFirstValue(m_strSystem, GetOwnerWnd() ? GetOwnerWnd()->GetSafeHwnd() : nullptr,
                            "SELECT VKDFNNAME, VKDFNCMD FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME = " + SqlString(name), 1,
                            "VKDFNCMD", command, kCommandFieldBytes))
        return CString();
    return command.TrimRight();
}

BOOL CVKWizV6Data::LoadDefinitionByName(const CString& name)
{
    const CString command = ReadStoredCommand(name);
    return command.IsEmpty() ? FALSE : LoadDefinition(command, TRUE);
}

BOOL CVKWizV6Data::LoadDefinitionFromCollection(const CString& library, const CString& member)
{
    CVorskDataDefinition definition(m_strSystem, library, "QAPYVKRUNI", member);
    definition.SetSQL("SELECT DFNCMD FROM QTEMP/QAPYVKRUNI_<<LIBNAME>>_<<MBRNAME>>");
    definition.m_strReportCategory = "SUM";
    CString command;
    {
        CODBCDataManager manager(GetOwnerWnd() ? GetOwnerWnd()->GetSafeHwnd() : nullptr, &definition, FALSE, CString(),
                                 FALSE, FALSE, nullptr, nullptr, TRUE);
        manager.m_strMaxFieldBytes = kCommandFieldBytes;
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1))
            return FALSE;
        if (!manager.IsEOF())
            manager.GetFieldValue("DFNCMD", command);
        manager.CloseCursor();
    }
    command.TrimRight();
    return command.IsEmpty() ? FALSE : LoadDefinition(command, TRUE);
}

BOOL CVKWizV6Data::SaveDefinition(const CString& name)
{
    m_strName = name;
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystem, GetOwnerWnd(), error, 0);
    if (!session)
        return FALSE;
    // The definition it replaces goes back when the new one is refused.
    const CString previous = ReadStoredCommand(TrimUpper(m_strName));
    session->RunCommand(m_strSystem, "QSYS/RMVVKDFN DFN(" + m_strName + ")");
    const BOOL mode = m_bAddDefinition;
    m_bAddDefinition = TRUE;
    const CString command = BuildCommand();
    m_bAddDefinition = mode;
    if (session->RunCommand(m_strSystem, command) == 0)
        return TRUE;
    session->DisplayHostError("Unable to save the definition", FALSE);
    if (!previous.IsEmpty())
        session->RunCommand(m_strSystem, QualifyCommandWithQSYS(previous));
    return FALSE;
}

BOOL CVKWizV6Data::DeleteDefinition(const CString& text)
{
    CString name = text;
    TrimUpper(name);
    if (name == "*NONE" || name.IsEmpty())
        return FALSE;
    if (name.Left(1) == "Q")
    {
        auto* owner = dynamic_cast<IVantrelWindow*>(GetOwnerWnd());
        MsgBox(owner ? owner : GetAppWnd(),
               "Definitions that begin with Q (KVD-supplied) cannot be deleted with this interface.",
               MB_ICONINFORMATION, kCaption);
        return FALSE;
    }
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystem, GetOwnerWnd(), error, 0);
    if (!session)
        return FALSE;
    return session->RunCommand(m_strSystem, "QSYS/RMVVKDFN DFN(" + name + ")") == 0;
}

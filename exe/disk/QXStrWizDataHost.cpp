// The definition file on the host: reading a saved definition back and saving one.
#include "QXStrWizData.h"

#include "CodeLookups.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

namespace
{
// The stored command is read whole, not cut to the lists' field length.
const CString kWholeCommandBytes = "32000";
} // namespace

BOOL CQXStrWizData::LoadDefinition(const CString& name)
{
    m_strName = name;
    m_bUserDefinition = name.Left(1) != "Q";
    return ParseDefinitionCommand(GetDefinitionCommand(name));
}

CString CQXStrWizData::GetDefinitionCommand(CString name)
{
    TrimUpper(name);
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !FileExists(session, kDefinitionLibrary, kDefinitionFile))
        return CString();
    LookupRows rows;
    // The name reaches the host as a parameter value, never as statement text.
    if (!RunLookupQueryOnDataManager(
            m_strSystem,
            CString("SELECT * FROM ") + kDefinitionLibrary + "/" + kDefinitionFile + " WHERE QXDFNNAME = ?", {name}, 0,
            dynamic_cast<IVantrelWindow*>(GetOwnerWnd()), rows, {0, kWholeCommandBytes}) ||
        rows.rows.empty())
        return CString();
    const CString command = rows.Value(0, "QXDFNCMD");
    const int start = command.Find("ADDQXDFN");
    return start < 0 ? CString() : command.Mid(start);
}

BOOL CQXStrWizData::SaveDefinition(const CString& name)
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystem, GetOwnerWnd(), error, 0);
    if (!session)
        return FALSE;
    // The name becomes a command's parameter: only an object name may reach it.
    if (!IsValidObjectName(name, false))
    {
        MsgBox(dynamic_cast<IVantrelWindow*>(GetOwnerWnd()),
               "Unable to save the definition: '" + name + "' is not a valid definition name.", MB_ICONINFORMATION,
               kCaption);
        return FALSE;
    }
    // A definition of that name may not exist yet: the remove's outcome does not matter.
    session->RunCommand(m_strSystem, "QSYS/RMVQXDFN DFN(" + name + ")");
    const CString saved = m_strName;
    const BOOL mode = m_bDefinitionMode;
    m_strName = name;
    m_bDefinitionMode = TRUE;
    const CString command = GetCommand();
    m_bDefinitionMode = mode;
    m_strName = saved;
    if (session->RunCommand(m_strSystem, command) != 0)
    {
        session->DisplayHostError("Unable to save the definition", FALSE);
        return FALSE;
    }
    return TRUE;
}

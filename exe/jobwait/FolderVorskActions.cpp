// The job-wait collection's actions on the host: copy or move, delete, its description,
// and its properties sheet. Names reach the commands only as object names.
#include "FolderVorsk.h"

#include "AppLog.h"
#include "HostNames.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VorskCollectionSheet.h"
#include "VorskDataDefinition.h"
#include "WindowRouting.h"

#include <memory>

namespace
{
constexpr int kObjectNameLength = 10;
const char* const kProductCaption = "KVD Vantrel for Halvos";

bool IsObjectName(const CString& name)
{
    return name.GetLength() <= kObjectNameLength && IsValidObjectName(name, false);
}
} // namespace

void CFolderVorsk::CopyCollection(const CString& library, const CString& collection, int mode, int flag)
{
    CString target = library;
    TrimUpper(target);
    CString source = m_strCollectionName;
    TrimUpper(source);
    CString name = collection;
    TrimUpper(name);
    if (name.IsEmpty())
        name = source;
    const bool move = mode != 0;
    if (!IsObjectName(target) || !IsObjectName(name))
    {
        MsgBox(GetOwnerWindow(),
               "Unable to " + CString(move ? "move" : "copy") + " collection " + m_strCollectionLib + "/" + source +
                   ": '" + (IsObjectName(target) ? name : target) + "' is not a valid name.",
               MB_ICONINFORMATION, kProductCaption);
        return;
    }
    const CString verb = move ? "MOV" : "CPY";
    const CString command = "ROVADEZ/" + verb + "VKCOL FROMLIB(" + m_strCollectionLib + ") FROMCOL(" + source +
                            ") TOLIB(" + target + ") TOCOL(" + name + ") " + (move && flag == 1 ? "SUM(Y)" : "");
    CRemoteCommand::AddCommand(m_strSystem, command,
                               CString(move ? "Moved " : "Copied ") + m_strCollectionLib + "/" + source + " to " +
                                   target + "/" + name);
}

int CFolderVorsk::Delete()
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::Delete();
    if (IsActive())
    {
        SetMessage("You must stop the collection '" + m_strCollectionName + "' before deleting it.", 0, 0, 0, TRUE,
                   TRUE);
        return FALSE;
    }
    CSystemCache::RemoveLibVRM(CVorskDataDefinition::kComponentType, m_strSystem, m_strCollectionLib);
    CRemoteCommand::AddCommand(m_strSystem,
                               "ROVADEZ/DLTVKCOL WCHNAME(" + ClWord(m_strCollectionName) + ") LIB(" +
                                   ClWord(m_strCollectionLib) + ") ",
                               "Deleted collection '" + m_strCollectionLib + "/" + m_strCollectionName +
                                   "' successfully.");
    return TRUE;
}

bool CFolderVorsk::ChangeDescription()
{
    if (!CFolderCollection::ChangeDescription())
        return false;
    const CString description = GetValueByName("COLLDESC");
    CVorskDataDefinition definition(m_strSystem, m_strCollectionLib, "QAPYVKRUNI", m_strCollectionName);
    definition.m_strLibraryName = definition.m_strCollectionLib = m_strCollectionLib;
    definition.m_strMemberName = definition.m_strCollectionName = m_strCollectionName;
    definition.SetOwnerWnd(GetOwnerWindow());
    definition.SetSQL("UPDATE QTEMP/QAPYVKRUNI_<<LIBNAME>>_<<MBRNAME>> SET COLLDESC = " + SqlLiteral(description));
    definition.m_strReportCategory = "SUM";
    CODBCDataManager manager(&definition, GetOwnerWindow(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.CreateConnectionHandles(TRUE) || !definition.PrepareAliases(&manager, "VK"))
    {
        MsgBox(GetOwnerWindow(), "Unable to change collection description.  Check the job log.", MB_ICONINFORMATION,
               kProductCaption);
        return false;
    }
    definition.ParameterizeSQL();
    CString statement = definition.m_strSQL;
    statement.Replace("<<LIBNAME>>", m_strCollectionLib);
    statement.Replace("<<MBRNAME>>", m_strCollectionName);
    return manager.ExecuteSQLStatement(statement, FALSE) != FALSE;
}

CVorskDataDefinition* CFolderVorsk::CreatePropertiesDefinition()
{
    std::unique_ptr<CVorskDataDefinition> definition(dynamic_cast<CVorskDataDefinition*>(CreateDefinition()));
    if (!definition)
        return nullptr;
    definition->m_strSystemName = m_strSystem;
    definition->m_strLibraryName = m_strCollectionLib;
    definition->m_strMemberName = m_strCollectionName;
    definition->m_bIsRunning = IsActive();
    definition->m_strCurInterval = m_strSelectedInterval;
    definition->m_bSummarized = IsSummarized();
    definition->m_strCollectingJob = m_strCallJob;
    definition->m_strCollectionDesc = GetValueByName("COLLDESC");
    definition->m_strCollectionStatus = m_strStatus.IsEmpty() ? GetValueByName("STATUS") : m_strStatus;
    return definition.release();
}

int CFolderVorsk::DisplayProperties(IVantrelWindow* window)
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::DisplayProperties(window);
    std::unique_ptr<CVorskDataDefinition> definition(CreatePropertiesDefinition());
    if (!definition)
        return 0;
    definition->m_strCollectionText = m_strFlagsText;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderVorsk::DisplayProperties");
    IVantrelWindow* parent = window ? window : GetOwnerWindow();
    auto sheet = std::make_unique<CVorskCollectionSheet>(
        parent ? CWnd::FromHandle(parent->GetWindowHandle()) : nullptr, GetDataManager(), definition.release(), 0);
    sheet->m_bOwnsDefinition = TRUE;
    sheet->m_pOwnerFolder = this;
    sheet->m_bOwnerManaged = TRUE;
    CMainFrameLink* frame = GetMainFrame();
    if (sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr, GetOpenSheets()))
        sheet.release();
    return 0;
}

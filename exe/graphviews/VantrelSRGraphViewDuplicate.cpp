// Duplicate: the report's result copied into a new host table, opened as a graph or a table.
#include "VantrelSRGraphView.h"

#include "ComponentTypes.h"
#include "HostApi.h"
#include "HostNames.h"
#include "MainFrm.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"

namespace
{
// An ordinary host SQL name: letters, digits, _ $ # @, not beginning with a digit.
bool IsPlainSQLName(const CString& name, int maxLength)
{
    return !name.IsEmpty() && name.GetLength() <= maxLength && name.Find('.') < 0 && IsValidObjectName(name, false);
}
} // namespace

void CVantrelSRGraphView::OnDuplicateAsTable()
{
    DuplicateToTable(FALSE);
}

void CVantrelSRGraphView::OnDuplicateAsGraph()
{
    DuplicateToTable(TRUE);
}

void CVantrelSRGraphView::DuplicateToTable(BOOL asGraph)
{
    CMainFrameLink* frame = GetMainFrame();
    if (IsConnectionBusy() || !frame)
        return;
    const auto say = [frame](const CString& text) { frame->SetError(text, 0, 0, 0, FALSE, TRUE); };
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = manager ? manager->m_pDefinition : nullptr;
    if (!definition)
    {
        say("Data manager cannot be NULL");
        return;
    }
    CString error;
    if (!CVantrelRPCMgr::GetConnection(definition->GetSystemName(), this, error, 0))
    {
        say("No connection");
        return;
    }
    const CString saved = definition->m_strSQL;
    const CString order = definition->GetOrderByClause();
    if (saved.Find(';') >= 0)
    {
        say("The Duplicate option is NOT allowed for graphs built from multiple SQL statements.");
        return;
    }
    const CString name = "QAZKM" + ::GetComponentCode(definition->m_iComponentType) + "DUP_" +
                         MakeTimeBasedObjectName("D", FALSE) + "_" + definition->GetCollectionName();
    const CString library = definition->GetLibraryName();
    if (!IsPlainSQLName(name, 128) || !IsPlainSQLName(library, 10))
        return;
    const CString table = library + "/" + name;
    LogMsg("Creating duplicate table to " + table + ".  Please wait...", 0);
    if (!manager->ExecuteSQLStatement("CREATE TABLE " + table + " AS (\n" + saved + ") WITH DATA", TRUE))
    {
        LogMsg(manager->GetLastErrorText(), 0);
        return;
    }
    LogMsg("Duplicate table " + table + " created", 0);
    // The copy opens over the new table; the definition keeps its own statement.
    definition->SetSQL("SELECT * FROM " + table + " " + order);
    if (auto* main = dynamic_cast<CMainFrame*>(frame))
    {
        if (asGraph)
            main->OpenGraphCopy(definition);
        else
            main->OpenTableCopy(definition, FALSE);
    }
    definition->SetSQL(saved);
}

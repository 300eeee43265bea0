#include "FolderBaseSQLTable.h"

#include "FolderBaseObject.h"
#include "FolderLinks.h"
#include "FolderTableSearch.h"
#include "HostNames.h"
#include "RemoteCommand.h"

IMPLEMENT_DYNAMIC(CFolderBaseSQLTable, CFolderSQLViewable)

CFolderBaseSQLTable::CFolderBaseSQLTable(CFolder* parent, const CString& library, const CString& table,
                                         const CString& shortName)
    : CFolderSQLViewable(parent, library, table, shortName)
{
    m_iFolderType = kFolderType;
}

CString CFolderBaseSQLTable::DropCommand(const CString& library, const CString& table)
{
    return "QZKMGUI/QRUNSQL SQL('DROP TABLE " + library + "/" + table + "')";
}

int CFolderBaseSQLTable::Delete()
{
    // A host name holds no quote that could end the statement early.
    if (!IsHostObjectName(m_strSchema) || !IsHostObjectName(m_strName))
    {
        SetMessage("Unable to drop table " + m_strName, 0);
        return FALSE;
    }
    CRemoteCommand::AddCommand(m_strSystem, DropCommand(m_strSchema, m_strName),
                               "Table removed from library '" + m_strSchema + "'");
    return FALSE;
}

CString CFolderBaseSQLTable::TableSearchViewInfo(CString text, CString& title, const CString& library,
                                                 const CString& table)
{
    if (text.Find(",lib=") >= 0)
    {
        text.Replace("tables=0", "tables=1");
        text.Replace("PF=0", "PF=1");
        text.Replace("LF=0", "LF=1");
    }
    SetViewInfoKey(text, title, "lib", ", lib=", library);
    SetViewInfoKey(text, title, "file", ", file=", table);
    return text;
}

CString CFolderBaseSQLTable::GetViewInfo(CString& title)
{
    const auto& pane = FolderReportLinks().tablesPaneViewInfo;
    CString text;
    if (!dynamic_cast<CFolderTableSearch*>(GetParent()) || !pane || !pane(text, title))
        return CFolder::GetViewInfo(title);
    return TableSearchViewInfo(text, title, m_strSchema, m_strName);
}

// folderCollection: the actions on one collection or analysis table on the host: its
// description, the table's comment, dropping an output table or index, and the rename
// of a collection's members through the server library's routine.
#include "FolderCollection.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FolderLinks.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "RemoteDBCommand.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "VantrelInputDlg.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

#include <cstring>
#include <memory>

namespace
{
constexpr int kCollectionTextLength = 50;
constexpr int kCommentFieldLength = 900;
const char* const kCommentHead = "Collections: ";

// The prefix of the collection files a rename goes over, by component type; empty: none.
CString RenameFilePrefix(int type)
{
    switch (type)
    {
    case 7:
        return "QAPYQX";
    case 0:
        return "QAYPE";
    case 5:
        return "QAPM";
    case 1:
        return "QAPYVK";
    default:
        return CString();
    }
}

// Runs one statement on a data manager of its own over the system; true when it ran.
bool RunStatement(const CString& system, const CString& library, const CString& file, IVantrelWindow* owner,
                  const CString& statement, const std::vector<CString>& parameters)
{
    CVantrelQueryDefinition definition(system, library, file, CString());
    CODBCDataManager manager(&definition, owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.CreateConnectionHandles(TRUE))
        return false;
    manager.SetParameters(parameters);
    return manager.ExecuteSQLStatement(statement, FALSE) != FALSE;
}
} // namespace

bool CFolderCollection::ChangeDescription()
{
    static const char* const kFunction = "CFolderCollection::ChangeDescription";
    const CString current = GetValueByName(m_strDescriptionColumn);
    VANTREL_LOG("Creating modal dialog", 2, kFunction);
    const CString code = m_doc->m_strComponentCode;
    CVantrelInputDlg dialog("Change " + m_doc->m_strComponentName + " Collection Description",
                            "This modifies the collection's description:",
                            "Description for " + m_strCollectionLib + "/" + m_strCollectionName + " (" + code + ")",
                            current, dynamic_cast<CWnd*>(GetOwnerWindow()), 0, TRUE, FALSE, kCollectionTextLength);
    if (dialog.DoModal() != IDOK)
        return false;
    const CString description = RemoveApostrophes(dialog.m_strValue);
    SetValueByName(m_strDescriptionColumn, description);

    const CString text = " TEXT(" + ClQuotedValue(description) + ")";
    CString command;
    if (m_bMgtColObject)
        command = "QSYS/CHGOBJD OBJ(" + ClWord(m_strCollectionLib) + "/" + ClWord(m_strCollectionName) +
                  ") OBJTYPE(*MGTCOL)" + text;
    else if (m_doc->m_iComponentType == 9)
        command = "QSYS/CHGOBJD OBJ(" + ClWord(m_strCollectionLib) + "/" + ClWord(m_strMainFile) + ") OBJTYPE(*FILE)" +
                  text;
    else
        command = "QSYS/CHGPFM FILE(" + ClWord(m_strCollectionLib) + "/" + ClWord(m_strMainFile) + ") MBR(" +
                  ClWord(m_strCollectionName) + ")" + text;
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return false;
    if (session->RunCommand(m_strSystem, command) != 0)
    {
        session->DisplayHostError("Unable to change collection description", FALSE);
        return false;
    }
    // The collections cache follows; its outcome does not change the description.
    RunStatement(m_strSystem, m_strCollectionLib, "QAZKMCOLS", GetOwnerWindow(),
                 "UPDATE QUSRSYS" + m_strQualifier +
                     "QAZKMCOLS SET COLDESC = ? WHERE COLNAME = ? AND COLTYPE = ? AND LIBNAME = ?",
                 {description, m_strCollectionName, code, m_strCollectionLib});
    return true;
}

int CFolderCollection::Delete()
{
    if (m_bSQLTable)
    {
        const CString table = m_pCatalogEntry ? m_pCatalogEntry->m_strFile : CString();
        if (table.IsEmpty())
            return 0;
        CRemoteDBCommand::AddCommand(m_strSystem, "DROP TABLE " + m_strCollectionLib + m_strQualifier + table,
                                     "Deleted " + table + " in library " + m_strCollectionLib, 0, FALSE);
    }
    else if (m_bSQLIndex)
        CRemoteDBCommand::AddCommand(m_strSystem, "DROP INDEX " + m_strCollectionLib + m_strQualifier + m_strSQLObjectName,
                                     "Deleted " + m_strSQLObjectName + " in library " + m_strCollectionLib, 0, FALSE);
    return 1;
}

void CFolderCollection::DeleteThroughRoutine(const CString& routine, int componentType)
{
    std::unique_ptr<IStoredProcedureMgr> manager = CreateProcedureMgr(GetServerVRM(), componentType);
    if (!manager)
        return;
    manager->SetBatchMode(FALSE, FALSE);
    if (!manager->CreateRoutine(routine))
        return;
    manager->RunAnalysis(routine, SqlLiteral(m_strCollectionLib) + ", " + SqlLiteral(m_strCollectionName),
                         m_strCollectionLib + "/" + m_strCollectionName,
                         "Deleted collection '" + m_strCollectionLib + "/" + m_strCollectionName + "' successfully.");
}

int CFolderCollection::Rename(const CString& /*name*/)
{
    const auto dialog = RenameObjectDialogLink().Get();
    CString newName;
    if (!dialog || !dialog(m_strSystem, m_strCollectionName, "*COL", newName))
        return 2;
    TrimUpper(newName);
    const int type = static_cast<int>(m_doc->m_iComponentType);
    std::unique_ptr<IStoredProcedureMgr> manager = CreateProcedureMgr(m_strVRM, type);
    if (!manager || !manager->CreateRoutine("QZKMRNMCOL"))
        return 0;
    const CString prefix = RenameFilePrefix(type);
    if (prefix.IsEmpty())
    {
        if (CVantrelAppWndLink* app = GetAppWnd())
            app->ShowMessageBarText("Collection rename function is NOT available for " + m_doc->m_strComponentName,
                                    nullptr, 0);
        return 0;
    }
    manager->CallProcedure("QZKMRNMCOL",
                           SqlLiteral(m_strCollectionLib) + ", " + SqlLiteral(m_strCollectionName) + ", " +
                               SqlLiteral(newName) + ", " + SqlLiteral(prefix),
                           "Collection renamed successfully");
    return 2;
}

CString CFolderCollection::ComposeTableComment(const CString& stored, const CString& comment)
{
    const int headLength = static_cast<int>(strlen(kCommentHead));
    const int colon = stored.Left(headLength) == kCommentHead ? stored.Find(':', headLength - 1) : -1;
    if (colon < 0)
        return comment;
    CString field = stored.Mid(colon + 1);
    field.TrimLeft();
    return stored.Left(colon) + ":" + PadOrTruncate(field, kCommentFieldLength) + comment;
}

bool CFolderCollection::SetTableComment(const CString& comment)
{
    if (!m_bSQLTable || !m_pCatalogEntry)
        return false;
    m_pCatalogEntry->m_strObjectRemarks = comment;
    const CString stored = ComposeTableComment(m_strSQLTableComment, comment);
    SetValue(4, comment);
    m_strSQLTableComment = stored;
    const CString table = m_pCatalogEntry->m_strFile;
    return RunStatement(m_strSystem, m_strCollectionLib, table, GetOwnerWindow(),
                        "COMMENT ON TABLE " + m_strCollectionLib + m_strQualifier + table + " IS " + SqlLiteral(stored),
                        {});
}

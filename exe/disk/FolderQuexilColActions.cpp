// The disk collection's commands on the host: copy or move, delete, end, the flags of the
// collections cache and the summary tables. Names reach the commands only as object names.
#include "FolderQuexilCol.h"

#include "CodeLookups.h"
#include "DiskIds.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "QuexilDataDefinition.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "WindowRouting.h"

#include <memory>

namespace
{
constexpr int kObjectNameLength = 10;

bool IsObjectName(const CString& name)
{
    return name.GetLength() <= kObjectNameLength && IsValidObjectName(name, false);
}
} // namespace

void CFolderQuexilCol::CopyCollection(const CString& library, const CString& collection, int mode, int flag)
{
    CString target = library;
    TrimUpper(target);
    CString name = collection;
    TrimUpper(name);
    if (name.IsEmpty())
        name = m_strCollectionName;
    m_strCollectionName.Trim();
    m_strCollectionName.MakeUpper();
    const bool move = mode != 0;
    if (!IsObjectName(target) || !IsObjectName(name))
    {
        MsgBox(GetOwnerWindow(),
               "Unable to " + CString(move ? "move" : "copy") + " collection " + m_strCollectionLib + "/" +
                   m_strCollectionName + ": '" + (IsObjectName(target) ? name : target) + "' is not a valid name.",
               MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return;
    }
    CString command = CString("ROVADEZ/") + (move ? "MOVQXCOL" : "CPYQXCOL") + " FROMLIB(" + m_strCollectionLib +
                      ") FROMCOL(" + m_strCollectionName + ") TOLIB(" + target + ") TOCOL(" + name + ") ";
    if (move && flag == 1)
        command += "SUM(Y)";
    CRemoteCommand::AddCommand(m_strSystem, command,
                               CString(move ? "Moved" : "Copied") + " " + m_strCollectionLib + "/" +
                                   m_strCollectionName + " to " + target);
}

int CFolderQuexilCol::Delete()
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::Delete();
    CRemoteCommand::AddCommand(
        m_strSystem,
        "ROVADEZ/DLTQXCOL LIB(" + ClWord(m_strCollectionLib) + ") WCHNAME(" + ClWord(m_strCollectionName) + ")",
        "Deleted collection '" + m_strCollectionLib + "/" + m_strCollectionName + "' successfully.");
    return TRUE;
}

BOOL CFolderQuexilCol::EndCollection()
{
    CRemoteCommand::AddCommand(
        m_strSystem, "QSYS/ENDQX COL(" + ClWord(m_strCollectionName) + ") LIB(" + ClWord(m_strCollectionLib) + ")",
        "Collection ending");
    return TRUE;
}

bool CFolderQuexilCol::UpdateFlags(const CString& notify)
{
    if (GetServerVRMNumber() < DiskIds::kFlagsRelease)
        return true;
    CString statement = "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNQXF(" + SqlLiteral(m_strCollectionLib) + ", " +
                        SqlLiteral(m_strCollectionName) + ") WHERE LIBNAME = " + SqlLiteral(m_strCollectionLib) +
                        " AND COLNAME = " + SqlLiteral(m_strCollectionName) + " AND COLTYPE = 'QX'";
    statement.MakeUpper();
    CRemoteDBCommand::AddCommand(m_strSystem, statement, "Updated status flags successfully", 0,
                                 notify.IsEmpty() ? TRUE : FALSE);
    return true;
}

CString CFolderQuexilCol::ComputedFlags()
{
    LookupRows rows;
    const CString system = m_strSystem;
    if (!RunLookupQuery(system, "SELECT QZKMCNQXF(?, ?) AS FLAGS FROM SYSKVD/SYSDUMMY1",
                        {m_strCollectionLib, m_strCollectionName}, 1, GetOwnerWindow(), rows) ||
        rows.rows.empty())
        return CString();
    CString flags = rows.Value(0, "FLAGS");
    flags.Trim();
    if (!flags.IsEmpty())
        RunStatementOnDataManager(system,
                                  "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = " + SqlLiteral(flags) +
                                      " WHERE LIBNAME = " + SqlLiteral(m_strCollectionLib) +
                                      " AND COLTYPE = 'QX' AND COLNAME = " + SqlLiteral(m_strCollectionName),
                                  GetOwnerWindow());
    return flags;
}

BOOL CFolderQuexilCol::CreateSummaryTables()
{
    std::unique_ptr<IStoredProcedureMgr> manager = CreateProcedureMgr(m_strVRM, DiskIds::kComponentType);
    if (!manager || !manager->CreateRoutine("QZKMQXSUM1") || !manager->CreateRoutine("QZKMQXSUM2"))
        return FALSE;
    const CString parameters = SqlLiteral(m_strCollectionLib) + ", " + SqlLiteral(m_strCollectionName);
    if (!manager->CallProcedure("QZKMQXSUM1", parameters,
                                "Table " + m_strCollectionLib + "/QAZKMQXINTI_" + m_strCollectionName +
                                    " created successfully") ||
        !manager->CallProcedure("QZKMQXSUM2", parameters,
                                "Table " + m_strCollectionLib + "/QAZKMQXTSUM_" + m_strCollectionName +
                                    " created successfully"))
        return FALSE;
    CRemoteDBCommand::StartThread();
    return TRUE;
}

bool CFolderQuexilCol::ChangeDescription()
{
    if (!CFolderCollection::ChangeDescription())
        return false;
    const CString description = GetValueByName("COLLDESC");
    CQuexilDataDefinition definition(GetOwnerWindow(), m_strSystem, m_strCollectionLib, m_strRunInfoFile,
                                     m_strCollectionName);
    definition.SetSQL("UPDATE QTEMP/QAPYQXRUNI_<<LIBNAME>>_<<MBRNAME>> SET RICOLLDESC = " + SqlLiteral(description));
    CODBCDataManager manager(&definition, GetOwnerWindow(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.CreateConnectionHandles(TRUE) || !definition.PrepareAliases(&manager, DiskIds::kComponentCode))
    {
        MsgBox(GetOwnerWindow(), "Unable to change collection description.  Check the job log.", MB_ICONINFORMATION,
               "KVD Vantrel for Halvos");
        return false;
    }
    definition.ParameterizeSQL();
    CString statement = definition.m_strSQL;
    statement.Replace("<<LIBNAME>>", m_strCollectionLib);
    statement.Replace("<<MBRNAME>>", m_strCollectionName);
    return manager.ExecuteSQLStatement(statement, FALSE) != FALSE;
}

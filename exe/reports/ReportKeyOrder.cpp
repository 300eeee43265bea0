#include "ReportKeyOrder.h"

#include "CodeLookups.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "MemberFormats.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

namespace
{
using namespace hostfmt;

void SetKeyOrder(CVantrelQueryDefinition& d, const CString& keys)
{
    d.SetSingleTableOrderBy(keys);
    if (keys.IsEmpty())
        return;
    // The keys are appended to the statement as written; its literals keep their case.
    CString s = d.m_strSQL;
    s.TrimRight();
    const bool semicolon = s.Right(1) == ";";
    if (semicolon)
        s = s.Left(s.GetLength() - 1);
    s += " ORDER BY " + keys;
    if (semicolon)
        s += ";";
    d.m_strSQL = d.m_strOriginalSQL = s;
}

// The primary key of an Oracle table, through the "LOCAL_ORACLE" data source.
CString OracleKeys(CVantrelQueryDefinition& d)
{
    CString table = d.m_strFileName;
    table.Replace("'", "''");
    CVantrelQueryDefinition keys("LOCAL_ORACLE", "", "", "");
    keys.m_iDataSourceKind = d.m_iDataSourceKind;
    keys.SetSQL("SELECT cols.column_name, cols.position, cons.status, cons.owner "
                "FROM all_constraints cons, all_cons_columns cols "
                "WHERE cols.table_name = '" +
                table +
                "' "
                "AND cons.constraint_type = 'P' "
                "AND cons.constraint_name = cols.constraint_name "
                "AND cons.owner = cols.owner "
                "ORDER BY cols.position ");
    CODBCDataManager manager(&keys, d.GetValidOwnerWnd(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    CString list;
    if (!manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1))
        return list;
    for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
    {
        CString name;
        manager.GetFieldValue("COLUMN_NAME", name);
        list += (list.IsEmpty() ? CString() : CString(", ")) + name;
    }
    return list;
}
} // namespace

CString CReportKeyOrder::KeysOfDescription(const BYTE* receiver, const BYTE* text, IVantrelWindow* window)
{
    CString keys;
    if (!receiver || !text || ReadBinary2(receiver, static_cast<int>(FILD0300::KeyedFormats.offset)) != 1)
        return keys;
    const int n = ReadBinary2(receiver, static_cast<int>(FILD0300::KeyCount.offset));
    const int k = ReadBinary4(receiver, static_cast<int>(FILD0300::KeyOffset.offset));
    if (n <= 0 || k <= 0)
        return keys;
    for (int i = 0; i < n; ++i)
    {
        const int entry = k + static_cast<int>(FILD0300::kEntrySize) * i;
        CString name = ReadFixedText(text, entry + static_cast<int>(FILD0300::KeyName.offset),
                                     static_cast<int>(FILD0300::KeyName.length));
        name.TrimRight();
        if (IsSQLReservedWord(name, window))
            name = "\"" + name + "\"";
        if (receiver[entry + FILD0300::KeyFlags.offset] & FILD0300::kKeyDescending)
            name += " DESC";
        keys += (i > 0 ? CString(", ") : CString()) + name;
    }
    return keys;
}

void CReportKeyOrder::AddKeyOrderBy(CVantrelQueryDefinition& d, CVantrelRPC* session)
{
    if (!CVantrelRPC::IsValid(session) || d.m_iDataSourceKind == 1)
        return;
    if (d.m_iDataSourceKind == 2)
    {
        const CString keys = OracleKeys(d);
        if (!keys.IsEmpty())
            SetKeyOrder(d, keys);
        return;
    }
    CString name = d.m_strFileName;
    if (name.GetLength() > 10)
        name = RetrieveShortName_QDBRTVSN(session, d.m_strLibraryName, name);
    CString qualified = name;
    while (qualified.GetLength() < 10)
        qualified += " ";
    qualified += d.m_strLibraryName;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    CString keys;
    if (RetrieveFileInformation_QDBRTVFD(session, qualified, "FILD0300", "0", &text, &raw, TRUE))
        keys = KeysOfDescription(raw, text, d.GetValidOwnerWnd());
    d.SetSingleTableOrderBy(keys);
    SetKeyOrder(d, keys);
}

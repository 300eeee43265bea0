// The system-collection folder's flags between host and folder: the status text, the
// refresh from the collections table and the queued recomputation.
#include "FolderZYVCol.h"

#include "AppLog.h"
#include "CodeLookups.h"
#include "FolderMakers.h"
#include "FolderZYVColFlags.h"
#include "NumberText.h"
#include "Quoting.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"

namespace
{
constexpr int kFlagsReleaseMinimum = 720;
// The flags reads want one row; the lookup's single-row form does not suit a scalar query.
constexpr int kFlagsRowLimit = 10;
} // namespace

void CFolderZYVCol::GetFlagsTarget(CString& library, CString& collection) const
{
    library = m_strCollectionLib;
    collection = m_strCollectionName;
    const int slash = collection.Find('/');
    if (slash >= 0)
    {
        library = collection.Left(slash);
        collection = collection.Mid(slash + 1);
    }
    TrimUpper(library);
    TrimUpper(collection);
}

CString CFolderZYVCol::QueryFlags(const CString& sql, const std::vector<CString>& parameters)
{
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(m_strSystem, sql, parameters, kFlagsRowLimit, GetOwnerWindow(), rows) || rows.rows.empty())
        return CString();
    CString flags = rows.Value(0, "FLAGS");
    return flags.TrimRight();
}

// The registered decoder of system-collection flags, or a plain one.
std::unique_ptr<CFolderZYVColFlags> CFolderZYVCol::MakeZYVFlags()
{
    std::unique_ptr<CFolderCollectionFlags> made = CFolderMakers::MakeFlags("CS");
    if (auto* own = dynamic_cast<CFolderZYVColFlags*>(made.get()))
    {
        made.release();
        return std::unique_ptr<CFolderZYVColFlags>(own);
    }
    return std::make_unique<CFolderZYVColFlags>();
}

CString CFolderZYVCol::GetStatusText(const CString& flags, const CString& release, int updateTable,
                                     const CString& releaseText)
{
    if (!GetZYVFlags())
        SetFlagsObject(MakeZYVFlags().release());
    CFolderZYVColFlags* record = GetZYVFlags();
    if (!flags.IsEmpty())
        m_strFlagsText = flags;
    record->m_strVRM = releaseText;
    CString library;
    CString collection;
    GetFlagsTarget(library, collection);
    if (library.IsEmpty() || collection.IsEmpty())
        return "Status cannot be determined because library and collection parameters not set";
    if (m_strFlagsText.Trim().IsEmpty())
    {
        m_strFlagsText.Empty();
        if (m_bSQLTable)
            return CString();
        m_strFlagsText = QueryFlags("SELECT QZKMCNCSF4(?, ?) AS FLAGS FROM SYSKVD/SYSDUMMY1", {library, collection});
        if (updateTable && !m_strFlagsText.IsEmpty() && GetServerVRMNumber() >= kFlagsReleaseMinimum)
            RunStatementOnDataManager(m_strSystem,
                                      "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = " + SqlLiteral(m_strFlagsText) +
                                          " WHERE LIBNAME = " + SqlLiteral(m_strCollectionLib) +
                                          " AND COLTYPE = 'CS' AND COLNAME = " + SqlLiteral(m_strCollectionName),
                                      GetOwnerWindow());
    }
    const CString padded = PadOrTruncate(m_strFlagsText, CFolderZYVColFlags::kSystemFlagsLength);
    const CString collectionRelease = release.IsEmpty() ? m_colInfo.m_strLibRelease : release;
    record->SetFlags(padded, collectionRelease, m_strCollectionName);
    CString status = record->GetStatusText();
    if (IsActive())
        status = "Active - " + status;
    m_bAnalysesAllowed = record->m_bReady && !IsActive();
    SetValueByName("ANALYSES", record->GetAnalysesRun());
    return status;
}

void CFolderZYVCol::RefreshFlags(const CString& flags, bool force)
{
    CString value = flags;
    if (force || (value.IsEmpty() && m_strVRM.IsEmpty() && !m_bSQLTable && !m_bSQLIndex))
    {
        value = QueryFlags("SELECT FLAGS FROM QUSRSYS/QAZKMCOLS WHERE COLNAME = ? and LIBNAME = ? AND COLTYPE = 'CS'",
                           {m_strCollectionName, m_strCollectionLib});
        if (value.IsEmpty())
        {
            value = QueryFlags("SELECT QZKMCNCSF4(?, ?) AS FLAGS FROM SYSKVD/SYSDUMMY1 ",
                               {m_strCollectionLib, m_strCollectionName});
            if (!value.IsEmpty())
                RunStatementOnDataManager(m_strSystem,
                                          "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = " + SqlLiteral(value) +
                                              " WHERE LIBNAME = " + SqlLiteral(m_strCollectionLib) +
                                              " AND COLNAME = " + SqlLiteral(m_strCollectionName) +
                                              " AND COLTYPE = 'CS'",
                                          GetOwnerWindow());
        }
        if (!GetZYVFlags())
            SetFlagsObject(MakeZYVFlags().release());
    }
    CFolderCollection::RefreshFlags(value);
}

bool CFolderZYVCol::UpdateFlags(const CString&)
{
    if (GetServerVRMNumber() < kFlagsReleaseMinimum)
        return true;
    CString statement = "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNCSF4(" + SqlLiteral(m_strCollectionLib) + ", " +
                        SqlLiteral(m_strCollectionName) + ") WHERE LIBNAME = " + SqlLiteral(m_strCollectionLib) +
                        " AND COLNAME = " + SqlLiteral(m_strCollectionName) + " AND COLTYPE = 'CS'";
    statement.MakeUpper();
    CRemoteDBCommand::AddCommand(m_strSystem, statement, "Updated status flags successfully",
                                 CRemoteDBCommand::kQueueConnection, FALSE);
    CRemoteDBCommand::StartThread();
    return true;
}

#include "IFSFiles.h"

#include "AppWndLink.h"
#include "Quoting.h"
#include "TransferMethods.h"

namespace
{
// One object of the path and its content, joined so that a missing content still
// leaves the statistics row.
CString StatisticsWithContent(const CString& path)
{
    const CString literal = SqlLiteral(path);
    return "TABLE(QSYS2/IFS_OBJECT_STATISTICS(START_PATH_NAME => " + literal +
           ", SUBTREE_DIRECTORIES => 'NO')) X LEFT OUTER JOIN TABLE(QSYS2/IFS_READ_BINARY(PATH_NAME => " + literal +
           ")) Y ON 1=1";
}

// The objects of a directory with their path as host text in PATH2.
CString DirectoryTable(const CString& directory, BOOL allColumns)
{
    return CString("(SELECT TRIM(CHAR(CAST(PATH_NAME AS CHAR(1024) CCSID 37))) AS PATH2") +
           (allColumns ? ", X.*" : "") + " FROM TABLE(QSYS2/IFS_OBJECT_STATISTICS(START_PATH_NAME => " +
           SqlLiteral(directory) + ", SUBTREE_DIRECTORIES => 'NO')) X) Y";
}
} // namespace

CString BuildIFSCopySQL(const CString& path)
{
    return "SELECT MAX(LINE) AS LINE, MAX(DATA_CHANGE_TIMESTAMP) AS DATA_CHANGE_TIMESTAMP, MAX(DATA_SIZE) AS DATA_SIZE "
           "FROM " +
           StatisticsWithContent(path) + CString::Formatted(" WHERE DATA_SIZE < %d", kIFSFileSizeLimit);
}

CString BuildIFSFileInfoSQL(const CString& path)
{
    return "SELECT MAX(DATA_CHANGE_TIMESTAMP) AS DATA_CHANGE_TIMESTAMP, MAX(DATA_SIZE) AS DATA_SIZE, MAX(LINE) AS LINE "
           "FROM " +
           StatisticsWithContent(path);
}

CString BuildIFSCountSQL(const CString& directory)
{
    return "SELECT COUNT(*) AS TOT FROM " + DirectoryTable(directory, FALSE) + " WHERE PATH2 NOT IN('/')";
}

CString BuildIFSListSQL(const CString& directory)
{
    return "SELECT PATH2, OBJECT_TYPE, DEC(DOUBLE(DATA_SIZE) / 1024, 15, 2) AS DATA_SIZE, OBJECT_OWNER, "
           "TEXT_DESCRIPTION, CREATE_TIMESTAMP, ACCESS_TIMESTAMP, DATA_CHANGE_TIMESTAMP, OBJECT_CHANGE_TIMESTAMP, "
           "LAST_USED_TIMESTAMP, CCSID, SYMBOLIC_LINK FROM " +
           DirectoryTable(directory, TRUE) + " WHERE PATH2 NOT IN('/')";
}

CString BuildReadHostFileSQL(const CString& path)
{
    return "SELECT QSYS2.GET_CLOB_FROM_FILE(" + SqlLiteral(path) + ") FROM SYSKVD/SYSDUMMY1";
}

std::unique_ptr<IAdHocQuery> RunIFSQuery(HWND owner, const CString& system, const CString& sql, BOOL wholeContent)
{
    IDataManagerFactory* factory = GetDataManagerFactory();
    std::unique_ptr<IAdHocQuery> query = factory ? factory->CreateAdHocQuery(system, owner) : nullptr;
    IDataManagerLink* manager = query ? query->GetDataManager() : nullptr;
    if (!manager || !manager->IsValidDataManager())
        return nullptr;
    query->SetSQL(sql);
    if (wholeContent)
        query->SetMaxFieldBytes(CString::Formatted("%d", kIFSFileSizeLimit));
    if (!query->RetrieveAllRecordsIntoCache(kIFSRowLimit, FALSE))
        return nullptr;
    return query;
}

CString ReadHostFileViaSQL(IVantrelWindow* window, const CString& system, const CString& path, int option)
{
    return ReadHostFileViaSQL(window, system, path, option, FALSE, nullptr);
}

CString ReadHostFileViaSQL(IVantrelWindow* window, const CString& system, const CString& path, int option,
                           BOOL nonHost, bool* cut)
{
    if (cut)
        *cut = false;
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd)
        return CString();
    IVantrelWindow* owner = window && IsWindow(window->GetWindowHandle()) ? window : appWnd;
    ConnectionInfoPtr record = appWnd->GetConnectionInfo(system);
    if (!record || !record->m_pTransferSession)
    {
        DWORD error = 0;
        CString details;
        record = appWnd->IsFTPConnectionAvailable(system, FALSE, &error, details, -1, option != 0, nonHost);
    }
    CFTPTransfer* transfer = record ? record->m_pTransferSession.get() : nullptr;
    if (record && !transfer)
        return CString();
    if (!nonHost && (!transfer || transfer->GetMethod() != TRANSFER_WININET))
    {
        const std::unique_ptr<IAdHocQuery> query =
            RunIFSQuery(owner->GetWindowHandle(), system, BuildReadHostFileSQL(path), FALSE);
        const CString text = query ? query->DownloadIFSFile(cut) : CString();
        if (!text.IsEmpty())
            return text;
    }
    if (!transfer)
        return CString();
    CString text = transfer->ReadRemoteTextFile(path);
    if (text.GetLength() >= kRemoteTextLimit)
    {
        if (cut)
            *cut = text.GetLength() > kRemoteTextLimit;
        text = text.Left(kRemoteTextLimit);
    }
    return text;
}

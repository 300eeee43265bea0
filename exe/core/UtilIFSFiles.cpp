// The helper object's reads of a host's integrated file system through the host's SQL:
// file facts and content, directory listings and the copy of a file to the workstation.
#include "Util.h"

#include "HostFileDownload.h"
#include "IFSFiles.h"
#include "LocalFileHelpers.h"
#include "TextHelpers.h"
#include "TransferMethods.h"
#include "VantrelPreferences.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>

namespace
{
// TRUE when the file came whole through SQL and was written to the local file. A file
// of the size limit or more, or none at all, leaves a row of empty values: not copied.
BOOL CopyThroughSQL(HWND owner, const CString& system, const CString& ifsPath, const CString& localPath)
{
    const std::unique_ptr<IAdHocQuery> query = RunIFSQuery(owner, system, BuildIFSCopySQL(ifsPath), TRUE);
    if (!query || query->IsEOF())
        return FALSE;
    CString sizeText;
    query->GetFieldValue("DATA_SIZE", sizeText);
    sizeText.Trim();
    if (sizeText.IsEmpty())
        return FALSE;
    const LONGLONG size = TextToInt64(sizeText);
    QByteArray content;
    query->GetFieldBytes("LINE", content);
    if (size < 0 || content.size() < size)
        return FALSE;
    // The local file is replaced only once the whole content is written.
    QSaveFile file(localPath.Q());
    if (!file.open(QIODevice::WriteOnly))
        return FALSE;
    if (file.write(content.constData(), size) != size || !file.commit())
    {
        ReportFileError("Unable to write the file " + localPath + " - " + CString(file.errorString()));
        return FALSE;
    }
    return TRUE;
}
} // namespace

BOOL CUtil::CopyIFSFileThroughSQL(const CString& system, const CString& ifsPath, const CString& localPath)
{
    return IsValid() && CopyThroughSQL(m_hOwnerWnd, system, ifsPath, localPath);
}

BOOL CUtil::CopyIFSFileToPC(const CString& system, const CString& ifsPath, const CString& localPath)
{
    if (!IsValid())
        return FALSE;
    const int method = CVantrelPreferences::GetConnectionFTPMethod(system, FALSE);
    if (method != TRANSFER_WININET && CopyThroughSQL(m_hOwnerWnd, system, ifsPath, localPath))
        return TRUE;
    return QueueHostFileDownload(system, ifsPath, localPath, method);
}

BOOL CUtil::GetIFSFileInfo(const CString& system, const CString& path, CString& changeTimestamp, CString& size,
                           CString& content)
{
    if (!IsValid())
        return FALSE;
    const std::unique_ptr<IAdHocQuery> query = RunIFSQuery(m_hOwnerWnd, system, BuildIFSFileInfoSQL(path), TRUE);
    if (!query || query->IsEOF())
        return FALSE;
    query->GetFieldValue("DATA_CHANGE_TIMESTAMP", changeTimestamp);
    query->GetFieldValue("DATA_SIZE", size);
    if (TextToInt64(size) < kIFSFileSizeLimit)
    {
        QByteArray bytes;
        query->GetFieldBytes("LINE", bytes);
        content = CString(QString::fromUtf8(bytes));
    }
    return TRUE;
}

int CUtil::CountIFSDirectoryEntries(const CString& system, const CString& directory)
{
    if (!IsValid())
        return 0;
    const std::unique_ptr<IAdHocQuery> query = RunIFSQuery(m_hOwnerWnd, system, BuildIFSCountSQL(directory), FALSE);
    if (!query || query->IsEOF())
        return 0;
    CString count;
    query->GetFieldValue("TOT", count);
    return TextToInt(count);
}

BOOL CUtil::ListIFSDirectory(const CString& system, const CString& directory, std::vector<CString>* names)
{
    if (!IsValid() || !names)
        return FALSE;
    const std::unique_ptr<IAdHocQuery> query = RunIFSQuery(m_hOwnerWnd, system, BuildIFSListSQL(directory), FALSE);
    if (!query)
        return FALSE;
    for (; !query->IsEOF(); query->MoveNextRow())
    {
        CString name;
        query->GetFieldValue("PATH2", name);
        names->push_back(name);
    }
    return TRUE;
}

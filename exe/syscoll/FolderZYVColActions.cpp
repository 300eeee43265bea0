// The system-collection folder's host operations: copy and move (CRTDUPOBJ, CPYPFRCOL,
// CPYCSCOL, MOVCSCOL), delete (DLTMGTCOL, DLTCSCOL), split, and database files from
// management collections (CRTPFRDTA).
#include "FolderZYVCol.h"

#include "ApiFormats.h"
#include "AppLog.h"
#include "AppWndLink.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "RemoteCommand.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"
#include "ZYVCreateColDlg.h"

namespace
{
const char* const kCreatedText = "Collection created successfully";
const char* const kCreateErrorCaption = "ZYV - Create Collection Error";
constexpr int kNameLength = 10;

// QDATFMT, QDATSEP and QTIMSEP of the host, in that order; empty ones when unknown.
std::array<CString, 3> DateSystemValues(CVantrelRPC* session)
{
    namespace values = hostfmt::SystemValues;
    std::array<CString, 3> result;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    const CString names = PadOrTruncate("QDATFMT", 10) + PadOrTruncate("QDATSEP", 10) + PadOrTruncate("QTIMSEP", 10);
    if (!session || !RetrieveSystemValue_QWCRSVAL(session, names, &text, &raw) ||
        ReadBinary4(raw, static_cast<int>(values::Count.offset)) != 3)
        return result;
    for (int i = 0; i < 3; ++i)
    {
        const int offset = ReadBinary4(raw, static_cast<int>(values::kOffsetsStart) + 4 * i);
        const int length = ReadBinary4(raw, offset + static_cast<int>(values::Length.offset));
        // A blank separator is a value of its own: only a length of 0 leaves it empty.
        if (length > 0)
            result[static_cast<size_t>(i)] =
                PadOrTruncate(ReadFixedText(text, offset + static_cast<int>(values::kDataStart), length), length);
    }
    return result;
}
} // namespace

void CFolderZYVCol::CopyCollection(const CString& library, const CString& newName, int move, int summary)
{
    CString target = library;
    target.Trim();
    target.MakeUpper();
    CString name = m_strCollectionName;
    name.Trim();
    name.MakeUpper();
    CString copyName = newName;
    copyName.Trim();
    copyName.MakeUpper();
    if (copyName.IsEmpty())
        copyName = name;
    // Both go into a host command as they stand: only object names pass.
    if (!IsHostObjectName(target))
    {
        SetMessage("Target library is not a valid name.", 2);
        return;
    }
    if (!IsHostObjectName(copyName))
    {
        SetMessage("Target member is not a valid name.", 2);
        return;
    }
    const CString source = m_strCollectionLib;
    const CString copied = "Copy collection '" + name + "' to library '" + target + "' successful";
    CString command;
    CString completion = copied;
    if (!IsDatabaseCollection())
        command = "CRTDUPOBJ OBJ(" + name + ") FROMLIB(" + source + ") OBJTYPE(*MGTCOL) TOLIB(" + target +
                  ") NEWOBJ(" + copyName + ")";
    else if (GetServerVRMNumber() < 720)
        command = "QSYS/CPYPFRCOL FROMCOL(" + name + ") FROMLIB(" + source + ") TOCOL(" + copyName + ") TOLIB(" +
                  target + ") COLTYPE(*CSFILE)";
    else if (move)
    {
        command = "ROVADEZ/MOVCSCOL FROMCOL(" + name + ") FROMLIB(" + source + ") TOCOL(" + copyName + ") TOLIB(" +
                  target + ") " + (summary == 1 ? "SUM(Y)" : "");
        completion = "Moved collection '" + name + "' to library '" + target + "' successful";
    }
    else
        command = "ROVADEZ/CPYCSCOL FROMCOL(" + name + ") FROMLIB(" + source + ") TOCOL(" + copyName + ") TOLIB(" +
                  target + ") ";
    CRemoteCommand::AddCommand(m_strSystem, command, completion);
}

int CFolderZYVCol::Delete()
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::Delete();
    const CString completion = "Deleted collection '" + m_strCollectionLib + "/" + m_strCollectionName + "' successfully.";
    const int type = GetFolderType();
    if (type == kActiveMgtCol)
    {
        SetMessage("The management collection is active and cannot be deleted.", 2);
        return FALSE;
    }
    if (type == kMgtCol)
    {
        CRemoteCommand::AddCommand(m_strSystem, "QSYS/DLTMGTCOL MGTCOL(" + m_strCollectionLib + "/" +
                                                    m_strCollectionName + ")",
                                   completion);
        return TRUE;
    }
    if (!IsDatabaseCollection())
        return FALSE;
    std::unique_ptr<IStoredProcedureMgr> manager = CreateProcedureMgr(GetServerVRM(), kComponentType);
    if (!manager || !manager->CreateRoutine("QZKMCSDLT1"))
        return FALSE;
    CRemoteCommand::AddCommand(m_strSystem, "ROVADEZ/DLTCSCOL COL(" + m_strCollectionName + ") LIB(" +
                                                m_strCollectionLib + ") ",
                               completion);
    return TRUE;
}

void CFolderZYVCol::SplitCollection()
{
    GetServerVRM();
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
    {
        SetMessage("No connection", 2);
        return;
    }
    if (!CheckObject_CHKOBJ(session, m_strCollectionLib, m_strCollectionName, "*MGTCOL", CString(), FALSE))
    {
        SetMessage("Split function requires a *MGTCOL which could not be found in library " + m_strCollectionLib, 2);
        return;
    }
    CreateCollection({PadOrTruncate(m_strCollectionLib, kNameLength) + PadOrTruncate(m_strCollectionName, kNameLength)},
                     true);
}

CString CFolderZYVCol::FormatTimeRange(const CString& from, const CString& to, const CString& dateFormat,
                                       const CString& dateSeparator, const CString& timeSeparator)
{
    auto part = [&](CString time) -> CString
    {
        time.Replace(".", timeSeparator);
        const CString yy = time.Mid(2, 2);
        const CString mm = time.Mid(5, 2);
        const CString dd = time.Mid(8, 2);
        const CString clock = time.Mid(11, 8);
        const CString& s = dateSeparator;
        if (dateFormat == "YMD")
            return "'" + yy + s + mm + s + dd + "' '" + clock + "'";
        if (dateFormat == "MDY")
            return "'" + mm + s + dd + s + yy + "' '" + clock + "'";
        return "'" + dd + s + mm + s + yy + "' '" + clock + "'";
    };
    if (dateFormat != "YMD" && dateFormat != "MDY" && dateFormat != "DMY")
        return CString();
    return "FROMTIME(" + part(from) + ") TOTIME(" + part(to) + ") ";
}

void CFolderZYVCol::CreateCollection(const std::vector<CString>& objects, bool split)
{
    if (objects.size() >= 2)
    {
        // Every object with the collector's own settings, each into its own library.
        for (const CString& entry : objects)
        {
            CString library = entry.Left(kNameLength);
            library.Trim();
            library.MakeUpper();
            const CString object = entry.Mid(kNameLength).TrimRight();
            if (!CreateLibrary_CRTLIB(GetRPCConnection(), library, "1", FALSE, nullptr))
                return;
            CRemoteCommand::AddCommand(m_strSystem,
                                       "QSYS/CRTPFRDTA FROMMGTCOL(" + library + "/" + object + ") " +
                                           "TOMBR(*FROMMGTCOL) TOLIB(*FROMMGTCOL) " + "CGY(*FROMMGTCOL) " +
                                           "INTERVAL(*FROMMGTCOL) ",
                                       kCreatedText);
        }
        CRemoteCommand::StartThread();
        return;
    }
    IVantrelWindow* owner = GetOwnerWindow();
    CVantrelRPC* session = GetRPCConnection();
    const std::array<CString, 3> values = DateSystemValues(session);
    if (values[0].IsEmpty() || values[1].IsEmpty() || values[2].IsEmpty())
    {
        MsgBox(owner, "One or more system values (QDATFMT, QDATSEP, QTIMSEP) could not be determined.", MB_OK,
               kCreateErrorCaption);
        return;
    }
    if (values[0] == "JUL")
    {
        MsgBox(owner, "This option is not available if the system value QDATFMT is set to JUL (Julian date.)", MB_OK,
               kCreateErrorCaption);
        return;
    }
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderZYVCol::CreateCollection");
    std::vector<CString> list = objects;
    if (list.empty())
        list.push_back(PadOrTruncate(m_strCollectionLib, kNameLength) + PadOrTruncate(m_strCollectionName, kNameLength));
    CZYVCreateColDlg dialog(dynamic_cast<CWnd*>(owner), m_strSystem, list, m_strCollectionStart, m_strCollectionEnd,
                            split ? 1 : 0);
    if (dialog.DoModal() == IDOK)
    {
        if (CreateLibrary_CRTLIB(GetRPCConnection(), dialog.m_strTargetLibrary, "1", FALSE, nullptr))
        {
            CString command = "QSYS/CRTPFRDTA FROMMGTCOL(" + m_strCollectionLib + "/" + m_strCollectionName + ") ";
            command += "TOMBR(" + dialog.m_strTargetMember + ") TOLIB(" + dialog.m_strTargetLibrary + ") TEXT('" +
                       dialog.m_strDescription + "') ";
            command += "CGY(" + dialog.m_strCategories + ") ";
            command += "INTERVAL(" + dialog.m_strInterval + ") ";
            const CString& from = dialog.m_strChosenStart;
            const CString& to = dialog.m_strChosenEnd;
            if (!from.IsEmpty() && !to.IsEmpty() && (from != m_strCollectionStart || to != m_strCollectionEnd))
                command += FormatTimeRange(from, to, values[0], values[1], values[2]);
            CRemoteCommand::AddCommand(m_strSystem, command, kCreatedText);
        }
        else
            return;
    }
    CRemoteCommand::StartThread();
}

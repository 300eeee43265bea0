#include "ActiveJobPageOpenIFSFiles.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobPageRows.h"
#include "BusyGuard.h"
#include "ConnectionListHost.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"

IMPLEMENT_DYNAMIC(CActiveJobPageOpenIFSFiles, CActiveJobPage)

BEGIN_MESSAGE_MAP(CActiveJobPageOpenIFSFiles, CActiveJobPage)
ON_BN_CLICKED(CActiveJobPageOpenIFSFiles::kWorkWithLink, OnWorkWithLink)
ON_NOTIFY(LVN_ITEMCHANGED, ActiveJobIds::kList, OnListChanged)
ON_NOTIFY(NM_CLICK, ActiveJobIds::kList, OnListChanged)
END_MESSAGE_MAP()

namespace
{
constexpr int kReferencesReceiverLength = 10000;
constexpr int kReferencesHeader = 20;
// The fixed part of an entry: up to the generation ID at 56.
constexpr int kReferenceFixed = 60;
constexpr int kPathHeader = 32;
// The flags up to the checked-out user (116, 10 characters).
constexpr int kFlagsWithUser = 126;

const char* const kModes[] = {
    "Read only, Share (readers)",    "Read only, Share (writers)",    "Read only, Share (all)",
    "Read only, Share (none)",       "Write only, Share (readers)",   "Write only, Share (writers)",
    "Write only, Share (all)",       "Write only, Share (none)",      "Read/write, Share (readers)",
    "Read/write, Share (writers)",   "Read/write, Share (all)",       "Read/write, Share (none)",
    "Execute, Share (readers)",      "Execute, Share (writers)",      "Execute, Share (all)",
    "Execute, Share (none)",         "Execute/Read, Share (readers)", "Execute/Read, Share (writers)",
    "Execute/Read, Share (all)",     "Execute/Read, Share (none)"};

const std::pair<int, const char*> kReferences[] = {{96, "Current directory"},
                                                    {100, "Root directory"},
                                                    {104, "File server reference"},
                                                    {108, "File server working directory"},
                                                    {128, "NFS version 4 server reference"}};

const std::pair<int, const char*> kLocks[] = {
    {80, ", attribute lock"}, {84, ", save lock"}, {88, ", internal save lock"}, {92, ", link changes lock"}};

const char* const kFileSystems[] = {"Root", "QOpenSys", "UDFS", "UDFS *BLKSF", "QSYS.LIB", "IASP QSYS.LIB",
                                    "QDLS", "NFS",      "QNetWare", "QOPT", "QFileSvr.400", "Windows NT server"};

// The path of a path-name structure: UTF-16 when its CCSID says so, else the converted text;
// its blanks are the path's own and stay.
CString PathName(const BYTE* text, const BYTE* raw, int at, int length)
{
    const int ccsid = ReadBinary4Signed(raw, at);
    const BYTE* bytes = raw + at + kPathHeader;
    if (ccsid == 1200 || ccsid == 13488)
    {
        QString path;
        for (int i = 0; i + 1 < length; i += 2)
            path += QChar(static_cast<char16_t>((bytes[i] << 8) | bytes[i + 1]));
        return CString(path);
    }
    std::string converted(reinterpret_cast<const char*>(text + at + kPathHeader), static_cast<size_t>(length));
    for (char& c : converted)
        if (c == '\0')
            c = ' ';
    return CString(converted).TrimRight();
}
} // namespace

CActiveJobPageOpenIFSFiles::CActiveJobPageOpenIFSFiles(const CString& system, const CActiveJobRecord* record)
    : CActiveJobPage(nullptr, system, record, FALSE, kTemplate)
{
}

CString CActiveJobPageOpenIFSFiles::UsageText(const BYTE* text, const BYTE* raw, int flagsLength)
{
    const auto set = [&](int offset) { return offset + 4 <= flagsLength && ReadBinary4Signed(raw, offset) != 0; };
    CString usage;
    for (const auto& [offset, name] : kReferences)
        if (set(offset))
            usage = name;
    if (set(112))
        usage += ", checked out by " + (flagsLength >= kFlagsWithUser ? ReadFixedText(text, 116, 10) : CString());
    for (const auto& [offset, name] : kLocks)
        if (set(offset))
            usage += name;
    CString mode;
    for (int i = 0; i < 20 && mode.IsEmpty(); ++i)
        if (set(i * 4))
            mode = kModes[i];
    if (usage.IsEmpty())
        return mode;
    if (!mode.IsEmpty())
        usage += ", " + mode;
    return usage;
}

std::vector<COpenIFSFileRow> CActiveJobPageOpenIFSFiles::DecodeReferences(const BYTE* text, const BYTE* raw, int size)
{
    std::vector<COpenIFSFileRow> rows;
    if (!text || !raw || size < kReferencesHeader)
        return rows;
    const int count = ReadBinary4Signed(raw, 8);
    long long at = ReadBinary4Signed(raw, 16);
    for (int i = 0; i < count && at >= kReferencesHeader; ++i)
    {
        const int length = at + 4 <= size ? ReadBinary4Signed(raw, static_cast<int>(at)) : 0;
        // An entry length of 0 or less ends the walk; an entry past the bytes returned is left out.
        if (length <= 0)
            break;
        const long long next = at + length;
        if (next > size || length < kReferenceFixed)
        {
            at = next;
            continue;
        }
        const int entry = static_cast<int>(at);
        const int flagsAt = ReadBinary4Signed(raw, entry + 4);
        const int pathAt = ReadBinary4Signed(raw, entry + 16);
        COpenIFSFileRow row;
        if (pathAt >= kReferenceFixed && pathAt + kPathHeader <= length)
        {
            const int pathLength = ReadBinary4Signed(raw, entry + pathAt + 16);
            if (pathLength > 0 && pathAt + kPathHeader + pathLength <= length)
                row[0] = PathName(text, raw, entry + pathAt, pathLength);
        }
        if (flagsAt >= kReferenceFixed && flagsAt < length)
        {
            // The flags end where the entry does, or where the path structure begins after them.
            const int end = pathAt > flagsAt ? std::min(pathAt, length) : length;
            row[1] = UsageText(text + entry + flagsAt, raw + entry + flagsAt, end - flagsAt);
        }
        const int type = ReadBinary4Signed(raw, entry + 48);
        row[2] = type >= 0 && type < 12 ? CString(kFileSystems[type]) : IntToString(type);
        row[3] = ReadHexField(raw, entry + 40, 8);
        row[4] = ReadHexField(raw, entry + 24, 16);
        row[5] = ReadHexField(raw, entry + 52, 4);
        row[6] = ReadHexField(raw, entry + 56, 4);
        rows.push_back(row);
        at = next;
    }
    return rows;
}

UINT CActiveJobPageOpenIFSFiles::WorkerProc(LPVOID parameter)
{
    return RunWorker<COpenIFSFileRow>(parameter, "CActiveJobPageOpenIFSFiles::WorkerProc",
                                      [](const CActiveJobWorkerParams& params)
                                      {
                                          BYTE* text = nullptr;
                                          BYTE* raw = nullptr;
                                          if (!RetrieveReferencedObjects_QP0LRRO(params.m_pConnection,
                                                                                 params.m_strQualifiedJob, {},
                                                                                 kReferencesReceiverLength, &text,
                                                                                 &raw) ||
                                              !text || !raw)
                                              return std::vector<COpenIFSFileRow>();
                                          return DecodeReferences(
                                              text, raw, std::min(ReadBinary4(raw, 0), kReferencesReceiverLength));
                                      });
}

BOOL CActiveJobPageOpenIFSFiles::OnInitDialog()
{
    return InitDialogWithList(m_list, {{"Object", LVCFMT_LEFT},
                                       {"Usage", LVCFMT_LEFT},
                                       {"File system type", LVCFMT_LEFT},
                                       {"File system ID", LVCFMT_LEFT},
                                       {"File ID", LVCFMT_LEFT},
                                       {"File ID number", LVCFMT_LEFT},
                                       {"Generation ID", LVCFMT_LEFT}});
}

LRESULT CActiveJobPageOpenIFSFiles::OnDataReady(WPARAM wParam, LPARAM lParam)
{
    return ShowPayloadRows<COpenIFSFileRow>(wParam, lParam, m_list, "CActiveJobPageOpenIFSFiles::OnDataReady",
                                            [](const COpenIFSFileRow& row)
                                            { return std::vector<CString>(row.begin(), row.end()); });
}

void CActiveJobPageOpenIFSFiles::UpdateControlVisibility()
{
    UpdateData(TRUE);
    CActiveJobPage::UpdateControlVisibility();
    BOOL enable = m_list.GetSafeHwnd() && m_list.GetSelectedCount() == 1;
    if (enable)
    {
        const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
        enable = row >= 0 && !CString(m_list.GetItemText(row, 0)).TrimRight().IsEmpty();
    }
    if (CWnd* button = GetDlgItem(kWorkWithLink))
        button->EnableWindow(enable);
}

void CActiveJobPageOpenIFSFiles::OnListChanged(NMHDR*, LRESULT* result)
{
    OnListSelectionNotify(result, "CActiveJobPageOpenIFSFiles::OnListSelectionChanged");
}

void CActiveJobPageOpenIFSFiles::OnWorkWithLink()
{
    const int row = IsBusy_GetSelection();
    if (row < 0)
        return;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    SystemPaneRequest request;
    request.m_kind = SystemPaneKind::Links;
    request.m_strSystem = m_strSystemName;
    request.m_strObject = CString(m_list.GetItemText(row, 0)).TrimRight();
    GetConnectionListHost().OpenSystemPane(request);
}

void CActiveJobPageOpenIFSFiles::InitResizeLayout(BOOL bFirstPass)
{
    CActiveJobPage::InitResizeLayout(bFirstPass);
    if (GetDlgItem(kWorkWithLink))
        PlaceInCells(kWorkWithLink, 7, 7, m_dCurrentRow, bFirstPass);
    PlaceInRows(ActiveJobIds::kList, 0, 1, m_dCurrentRow + 1, m_grid.m_dRows, bFirstPass);
}

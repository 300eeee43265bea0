#include "ActiveJobPageCallStack.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobSheet.h"
#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "ConnectionListHost.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "ListCtrlRow.h"
#include "NumberText.h"
#include "ObjectSheetOpener.h"
#include "RedrawLock.h"
#include "TextHelpers.h"
#include "TimedTryLock.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

IMPLEMENT_DYNAMIC(CActiveJobPageCallStack, CActiveJobPage)

BEGIN_MESSAGE_MAP(CActiveJobPageCallStack, CActiveJobPage)
ON_BN_CLICKED(CActiveJobPageCallStack::kIncludeLic, OnIncludeLic)
ON_BN_CLICKED(CActiveJobPageCallStack::kWorkWithProgram, OnWorkWithProgram)
ON_BN_CLICKED(CActiveJobPageCallStack::kProgramProperties, OnPgmProperties)
ON_NOTIFY(LVN_ITEMCHANGED, ActiveJobIds::kList, OnListChanged)
ON_NOTIFY(NM_CLICK, ActiveJobIds::kList, OnListChanged)
END_MESSAGE_MAP()

namespace
{
constexpr int kStackReceiverLength = 1280000;
constexpr int kStatementWidth = 10;

// The blanks a trimmed text loses at its start (the PC code page's).
bool IsBlankByte(BYTE ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r') || ch == 0xA0;
}

bool IsFormat(const BYTE* text, int at, const char (&format)[9])
{
    return std::memcmp(text + at, format, 8) == 0;
}

// The receiver's bytes as one entry sees them: every read checked against the entry's end.
class EntryReader
{
public:
    EntryReader(const BYTE* text, const BYTE* raw, int start, int end, int data, int limit)
        : m_text(text), m_raw(raw), m_start(start), m_end(end), m_data(data), m_limit(limit)
    {
    }
    bool Has(int offset, int length) const { return offset >= 0 && length >= 0 && m_data + offset + length <= m_end; }
    int Int(int offset) const { return Has(offset, 4) ? ReadBinary4Signed(m_raw, m_data + offset) : 0; }
    CString Fixed(int offset, int length) const
    {
        return Has(offset, length) ? ReadFixedText(m_text, m_data + offset, length) : CString();
    }
    CString Hex(int offset, int length) const
    {
        return Has(offset, length) ? ReadHexField(m_raw, m_data + offset, length) : CString();
    }
    // A text by the displacement (from the entry's start) and length at the data offsets.
    CString Text(int displacementAt, int lengthAt) const
    {
        const int displacement = Int(displacementAt);
        const int length = Int(lengthAt);
        if (displacement <= 0 || length <= 0 || length >= m_limit || m_start + displacement + length > m_end)
            return CString();
        return ReadLongFixedText(m_text, m_start + displacement, length);
    }
    // The statement identifiers: each 10 characters, read as its leading digits after any
    // leading blanks; the text ends at a zero byte.
    CString Statements(int displacementAt, int countAt) const
    {
        const int displacement = Int(displacementAt);
        const int count = Int(countAt);
        QString joined;
        for (int i = 0; displacement > 0 && i < count; ++i)
        {
            const int at = m_start + displacement + i * kStatementWidth;
            if (at + kStatementWidth > m_end)
                break;
            const BYTE* identifier = m_text + at;
            int next = 0;
            while (next < kStatementWidth && IsBlankByte(identifier[next]))
                ++next;
            long long value = 0;
            for (; next < kStatementWidth && identifier[next] >= '0' && identifier[next] <= '9'; ++next)
                value = value * 10 + (identifier[next] - '0');
            if (!joined.isEmpty())
                joined += QLatin1String(", ");
            joined += QString::number(value);
        }
        return CString(std::move(joined));
    }

private:
    const BYTE* m_text;
    const BYTE* m_raw;
    int m_start;
    int m_end;
    int m_data;
    int m_limit;
};

CString Qualified(const CString& library, CString&& name)
{
    if (library.IsEmpty() || library.Q() == QLatin1String("QSYS"))
        return std::move(name);
    return CString(library.Q() + QLatin1Char('/') + name.Q());
}
} // namespace

CActiveJobPageCallStack::CActiveJobPageCallStack(const CString& system, const CActiveJobRecord* record)
    : CActiveJobPage(nullptr, system, record, FALSE, kTemplate)
{
    m_iIncludeLIC = CVantrelPreferences::GetInt(kIncludeLicPreference, 1) ? 1 : 0;
}

CActiveJobPageCallStack::~CActiveJobPageCallStack()
{
    CVantrelPreferences::SetInt(kIncludeLicPreference, m_iIncludeLIC, TRUE);
}

std::vector<CCallStackLevel> CActiveJobPageCallStack::DecodeCallStack(const BYTE* text, const BYTE* raw, int size,
                                                                      BOOL includeLic)
{
    std::vector<CCallStackLevel> levels;
    if (!text || !raw || size < 20)
        return levels;
    const int first = ReadBinary4Signed(raw, 12);
    const int count = ReadBinary4Signed(raw, 16);
    // An entry takes at least its 20-byte header.
    levels.reserve(static_cast<size_t>(std::clamp(count, 0, size / 20)));
    int at = first;
    for (int i = 0; i < count && at > 0 && at + 20 <= size; ++i)
    {
        const int length = ReadBinary4Signed(raw, at);
        if (length <= 0 || at + length > size)
            break;
        const int data = at + ReadBinary4Signed(raw, at + 4);
        const EntryReader entry(text, raw, at, at + length, data, ReadBinary4Signed(raw, at + 16));
        const int entryStart = at;
        at += length;
        CCallStackLevel level;
        if (IsFormat(text, entryStart + 8, "STKE0100"))
        {
            level[0] = entry.Int(60) == 0 ? "ILE" : "OLE";
            level[1] = Qualified(entry.Fixed(30, 10), entry.Fixed(20, 10));
            level[2] = Qualified(entry.Fixed(50, 10), entry.Fixed(40, 10));
            level[3] = entry.Text(8, 12);
            level[4] = entry.Statements(0, 4);
            level[7] = entry.Fixed(82, 1);
        }
        else if (IsFormat(text, entryStart + 8, "STKE0200"))
        {
            const CString name = entry.Text(8, 12);
            const CString directory = entry.Text(16, 20);
            level[1] = name.IsEmpty() ? directory : directory == "/" ? "/" + name : directory + "/" + name;
            level[3] = entry.Text(0, 4);
            level[2] = entry.Text(24, 28);
            level[4] = IntToString(entry.Int(32));
            level[5] = entry.Hex(36, 8);
            level[6] = entry.Hex(44, 4);
            level[0] = CString("PASE") + (entry.Fixed(48, 1) == "0" ? " 64" : " 32");
        }
        else if (IsFormat(text, entryStart + 8, "STKE0300"))
        {
            if (!includeLic)
                continue;
            level[3] = entry.Text(0, 4);
            level[2] = entry.Text(8, 12);
            if (level[2] == level[3])
                level[2].Empty();
            level[6] = entry.Hex(16, 4);
            level[0] = "LIC";
        }
        else if (IsFormat(text, entryStart + 8, "STKE0400"))
        {
            level[1] = entry.Text(0, 4);
            level[3] = entry.Text(8, 12) + "(" + entry.Text(16, 20) + ")";
            level[4] = IntToString(entry.Int(44));
            level[6] = IntToString(entry.Int(48));
            level[0] = "JVA";
        }
        level[4].MakeUpper();
        level[5].MakeUpper();
        if (level[7] == "0")
            level[7] = "No";
        else if (level[7] == "1")
            level[7] = "Yes";
        levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<CCallStackLevel> CActiveJobPageCallStack::ReadCallStack(CVantrelRPC* connection,
                                                                    const CString& qualifiedJob,
                                                                    const std::vector<BYTE>& threadId, BOOL includeLic)
{
    // The receiver is the session's until its next call: decoded before another thread calls.
    CTimedTryLock use(&connection->m_useLock, 120000, 100, "CActiveJobPageCallStack::CallStackWorker");
    if (!use.m_bLocked)
        return {};
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveCallStack_QWVRCSTK(connection, qualifiedJob, threadId, &text, &raw) || !text || !raw)
        return {};
    const int returned = std::min(ReadBinary4(raw, 0), kStackReceiverLength);
    return DecodeCallStack(text, raw, returned, includeLic);
}

CActiveJobWorkerParams* CActiveJobPageCallStack::NewWorkerParams()
{
    auto* params = new CCallStackWorkerParams;
    params->m_iIncludeLIC = m_iIncludeLIC;
    return params;
}

UINT CActiveJobPageCallStack::CallStackWorker(LPVOID parameter)
{
    std::unique_ptr<CCallStackWorkerParams> params(static_cast<CCallStackWorkerParams*>(parameter));
    if (IsShuttingDown())
        return 1;
    std::vector<BYTE> thread;
    if (params->m_bHasThread)
        thread.assign(params->m_threadId, params->m_threadId + sizeof params->m_threadId);
    auto payload = std::make_unique<std::vector<CCallStackLevel>>(
        ReadCallStack(params->m_pConnection, params->m_strQualifiedJob, thread, params->m_iIncludeLIC));
    if (PostPayload(*params, payload.get()))
        payload.release();
    return 0;
}

BOOL CActiveJobPageCallStack::OnInitDialog()
{
    if (!InitDialogWithList(m_list, {{"Call level", LVCFMT_RIGHT},
                                     {"Program model", LVCFMT_LEFT},
                                     {"Program", LVCFMT_LEFT},
                                     {"Module", LVCFMT_LEFT},
                                     {"Procedure", LVCFMT_LEFT},
                                     {"Statements or line nbr", LVCFMT_RIGHT},
                                     {"Instruction address", LVCFMT_LEFT},
                                     {"Offset", LVCFMT_LEFT},
                                     {"Control boundary", LVCFMT_LEFT}}))
        return FALSE;
    m_list.m_nListKind = 2;
    m_list.m_nCallStackProgramColumn = 2;
    m_list.m_nCallStackModuleColumn = 3;
    AddToolTip(static_cast<int>(kIncludeLic), "This option toggles visibility of SLIC call levels", 0);
    AddToolTip(static_cast<int>(kWorkWithProgram),
               "This opens the program in the Objects folder within Halvos Explorer for the selected level", 0);
    AddToolTip(static_cast<int>(kProgramProperties), "This shows the program properties for the selected level", 0);
    return TRUE;
}

void CActiveJobPageCallStack::DoDataExchange(CDataExchange* dx)
{
    CActiveJobPage::DoDataExchange(dx);
    CActiveJobSheet* sheet = GetJobSheet();
    if (!sheet || !sheet->GetSafeHwnd())
        return;
    if (GetDlgItem(kPageOption))
        DDX_Check(dx, static_cast<int>(kPageOption), m_iPageNumber1);
    if (GetDlgItem(kIncludeLic))
        DDX_Check(dx, static_cast<int>(kIncludeLic), m_iIncludeLIC);
}

BOOL CActiveJobPageCallStack::DoInit()
{
    CVantrelRPC* connection = GetRPCConnection(CString());
    if (!CVantrelRPC::IsValid(connection))
        SetError("No connection", 0, 0, 0, FALSE, FALSE);
    else
    {
        // LIC levels need the special authority *SERVICE.
        CString indicator;
        if (CheckUserSpecialAuthority_QSYCUSRS(connection, connection->m_strUserID, PadOrTruncate("*SERVICE", 10), 1,
                                               indicator) &&
            indicator == "N")
        {
            if (CWnd* box = GetDlgItem(kIncludeLic))
                box->ShowWindow(SW_HIDE);
            m_iIncludeLIC = 0;
        }
    }
    UpdateData(FALSE);
    // The first activation loads the stack: the sheet refreshes a page only on later ones.
    return CActiveJobPage::DoInit();
}

void CActiveJobPageCallStack::OnIncludeLic()
{
    UpdateData(TRUE);
    if (CAppPropertySheet* sheet = GetPropertySheet())
        sheet->DoRefresh(this);
}

LRESULT CActiveJobPageCallStack::OnDataReady(WPARAM wParam, LPARAM lParam)
{
    CActiveJobPage::OnDataReady(wParam, lParam);
    std::unique_ptr<std::vector<CCallStackLevel>> payload(reinterpret_cast<std::vector<CCallStackLevel>*>(lParam));
    if (!payload)
        return -1;
    if (RefuseWhenBusy("CActiveJobPageCallStack::OnDataReady"))
        return -1;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    CRedrawLock redraw(&m_list);
    m_list.DeleteAllItems();
    // The levels in one step, numbered as rows.
    std::vector<ListCtrlRow> rows(payload->size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        rows[i].texts.reserve(9);
        rows[i].texts.push_back(IntToString(static_cast<int>(i) + 1));
        for (CString& text : (*payload)[i])
            rows[i].texts.push_back(std::move(text));
    }
    m_list.InsertItems(0, std::move(rows));
    return 0;
}

void CActiveJobPageCallStack::UpdateControlVisibility()
{
    UpdateData(TRUE);
    CActiveJobPage::UpdateControlVisibility();
    BOOL enable = FALSE;
    if (m_list.GetSafeHwnd() && m_list.GetSelectedCount() == 1)
    {
        const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
        const CString model = m_list.GetItemText(row, 1);
        enable = (model == "ILE" || model == "OLE") && !m_list.GetItemText(row, 2).IsEmpty();
    }
    for (UINT id : {kWorkWithProgram, kProgramProperties})
        if (CWnd* button = GetDlgItem(static_cast<int>(id)))
            button->EnableWindow(enable);
}

void CActiveJobPageCallStack::OnListChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    if (!GetSafeHwnd())
        return;
    const bool click = header && header->code == static_cast<UINT>(NM_CLICK);
    if (RefuseWhenBusy(click ? "CActiveJobPageCallStack::OnListClick"
                             : "CActiveJobPageCallStack::OnListSelectionChanged"))
        return;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    UpdateControlVisibility();
}

BOOL CActiveJobPageCallStack::LocateProgram(int row, CString& library, CString& program, CString& type)
{
    CVantrelRPC* connection = GetRPCConnection(CString());
    if (!CVantrelRPC::IsValid(connection))
    {
        SetError("No connection", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    const CString model = m_list.GetItemText(row, 1);
    program = m_list.GetItemText(row, 2);
    library = "QSYS";
    type = "*PGM";
    if (const int slash = program.Find('/'); slash >= 0)
    {
        library = program.Left(slash);
        program = program.Mid(slash + 1);
    }
    if (model != "ILE" && model != "OLE")
        return TRUE;
    if (CheckObject_CHKOBJ(connection, library, program, "*PGM", CString(), FALSE))
        return TRUE;
    if (CheckObject_CHKOBJ(connection, library, program, "*SRVPGM", CString(), FALSE))
    {
        type = "*SRVPGM";
        return TRUE;
    }
    ShowMessageBox(GetSafeHwnd(),
                   "Unable to locate program " + program + " in library " + library + " on system " + m_strSystemName,
                   MB_OK, CString(), 0, 0, FALSE);
    return FALSE;
}

void CActiveJobPageCallStack::UseSelectedProgram(
    const std::function<void(const CString& library, const CString& program, const CString& type)>& use)
{
    const int row = IsBusy_GetSelection();
    if (row < 0)
        return;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    CString library, program, type;
    if (LocateProgram(row, library, program, type))
        use(library, program, type);
}

void CActiveJobPageCallStack::OnWorkWithProgram()
{
    UseSelectedProgram(
        [&](const CString& library, const CString& program, const CString& type)
        {
            SystemPaneRequest request;
            request.m_kind = SystemPaneKind::Object;
            request.m_strSystem = m_strSystemName;
            request.m_strLibrary = library;
            request.m_strObject = program;
            request.m_strType = type;
            GetConnectionListHost().OpenSystemPane(request);
        });
}

void CActiveJobPageCallStack::OnPgmProperties()
{
    UseSelectedProgram(
        [&](const CString& library, const CString& program, const CString& type)
        {
            if (!GetPropertySheet())
                return;
            VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CActiveJobPageCallStack::OnPgmProperties");
            OpenObjectPropertiesSheet(this, GetMainFrame(), &m_mapSheets, m_strSystemName, library, program, type);
        });
}

void CActiveJobPageCallStack::InitResizeLayout(BOOL bFirstPass)
{
    CActiveJobPage::InitResizeLayout(bFirstPass);
    if (GetDlgItem(kIncludeLic))
        PlaceInCells(kIncludeLic, 0, 1, m_dCurrentRow, bFirstPass);
    if (GetDlgItem(kPageOption))
        PlaceInCells(kPageOption, 2, 3, m_dCurrentRow, bFirstPass);
    if (GetDlgItem(kWorkWithProgram))
        PlaceInCells(kWorkWithProgram, 6, 6, m_dCurrentRow, bFirstPass);
    if (GetDlgItem(kProgramProperties))
        PlaceInCells(kProgramProperties, 7, 7, m_dCurrentRow, bFirstPass);
    PlaceInRows(ActiveJobIds::kList, 0, 1, m_dCurrentRow + 1, m_grid.m_dRows, bFirstPass);
}

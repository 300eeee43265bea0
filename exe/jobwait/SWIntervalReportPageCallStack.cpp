#include "SWIntervalReportPageCallStack.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "ControlMessages.h"
#include "HostApi.h"
#include "IntervalPageLayout.h"
#include "MainFrameLink.h"
#include "NumberText.h"
#include "PathTemplates.h"
#include "ODBCDataManager.h"
#include "SWIntervalReportPropSheet.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VorskDataDefinition.h"
#include "WindowRouting.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CSWIntervalReportPageCallStack, CSWIntervalReportPage)

BEGIN_MESSAGE_MAP(CSWIntervalReportPageCallStack, CSWIntervalReportPage)
ON_BN_CLICKED(CSWIntervalReportPageCallStack::kHolderButton, OnShowHolder)
ON_BN_CLICKED(CSWIntervalReportPageCallStack::kIncludeLIC, OnIncludeLICClicked)
ON_NOTIFY(LVN_ITEMCHANGED, CSWIntervalReportPageCallStack::kList, OnCallStackItemChanged)
ON_CBN_SELCHANGE(CSWIntervalReportPageCallStack::kModeCombo, OnModeChanged)
END_MESSAGE_MAP()

namespace
{
const char* const kHeadings[CallStackSpace::kColumns] = {
    "Call level", "Program model", "Program", "Module", "Procedure", "Offset", "", "", "", "", "TBT address",
    "",           "",              "",        "",       "",          "",       ""};
const char* const kModeHeadings[] = {"LIC statement number", "Instruction address", "Procedure code start address",
                                     "Procedure code end address"};
const char* const kModeNames[] = {"Call levels and procedures", "With LIC statement numbers", "With code addresses"};
constexpr int kLicStatementColumn = 6;
constexpr int kMostListedIntervals = 100000;

// A copy of the part of the user space a read returned: the next read reuses the buffers.
std::vector<BYTE> Copy(const BYTE* view, int length)
{
    return view ? std::vector<BYTE>(view, view + length) : std::vector<BYTE>();
}
} // namespace

CSWIntervalReportPageCallStack::CSWIntervalReportPageCallStack(CVantrelQueryDefinition* pDefinition)
    : CSWIntervalReportPage(pDefinition, kTemplateID, "CSWIntervalReportPageCallStack")
{
    ReadPreferences();
}

CSWIntervalReportPageCallStack::CSWIntervalReportPageCallStack(CODBCDataManager* pDataManager)
    : CSWIntervalReportPage(pDataManager, kTemplateID, "CSWIntervalReportPageCallStack")
{
    ReadPreferences();
}

CSWIntervalReportPageCallStack::~CSWIntervalReportPageCallStack()
{
    m_pIntervalDM.reset();
    m_pIntervalQD.reset();
    if (m_iMode != m_iModeAtStart)
        CVantrelPreferences::SetInt(kModePreference, m_iMode, TRUE);
    if (m_iIncludeLIC != m_iIncludeLICAtStart)
        CVantrelPreferences::SetInt(kIncludeLICPreference, m_iIncludeLIC, TRUE);
}

void CSWIntervalReportPageCallStack::ReadPreferences()
{
    m_iMode = CVantrelPreferences::GetInt(kModePreference, 2);
    m_iIncludeLIC = CVantrelPreferences::GetInt(kIncludeLICPreference, 1);
    if (m_iMode < 0 || m_iMode > 2)
        m_iMode = 2;
    m_iModeAtStart = m_iMode;
    m_iIncludeLICAtStart = m_iIncludeLIC;
}

int CSWIntervalReportPageCallStack::VisibleColumns(int mode)
{
    return mode <= 0 ? 5 : mode == 1 ? 7 : 11;
}

void CSWIntervalReportPageCallStack::DoDataExchange(CDataExchange* pDX)
{
    CSWIntervalReportPage::DoDataExchange(pDX);
    if (GetDlgItem(kList) && !m_listCallStack.GetSafeHwnd())
        DDX_Control(pDX, kList, m_listCallStack);
    if (GetDlgItem(kStackStatus))
        DDX_Text(pDX, kStackStatus, m_strStackStatus);
    if (GetDlgItem(kHolderButton))
        DDX_Check(pDX, kHolderButton, m_iCheckValue);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kModeCombo)); combo && combo->GetCount() > 0)
        DDX_CBIndex(pDX, kModeCombo, m_iMode);
    if (GetDlgItem(kIncludeLIC))
        DDX_Check(pDX, kIncludeLIC, m_iIncludeLIC);
}

void CSWIntervalReportPageCallStack::InitResizeLayout(BOOL bFirstPass)
{
    CSWIntervalReportPage::InitResizeLayout(bFirstPass);
    const double band = m_dCurrentRow + GeneralInfoRows();
    const IntervalBlockCell cells[] = {
        {kHeading, 0, 1}, {kModeCombo, 1, 3}, {kIncludeLIC, 3, 4}, {kStackStatus, 4, 8}, {kHolderButton, 8, kRightEdge}};
    for (const IntervalBlockCell& cell : cells)
        if (GetDlgItem(cell.id))
            PlaceInRows(static_cast<int>(cell.id), IntervalColumnStop(cell.left), IntervalColumnStop(cell.right), band,
                        band + 1, bFirstPass);
    if (GetDlgItem(kList))
        PlaceInRows(static_cast<int>(kList), 0, 1, band + 1, m_grid.m_dRows, bFirstPass);
}

BOOL CSWIntervalReportPageCallStack::OnInitDialog()
{
    if (!CSWIntervalReportPage::OnInitDialog())
        return FALSE;
    HideWindowQuietly(GetDlgItem(kHolderButton));
    AddToolTip(kHeading, "This controls the number of fields shown in the call stack.", 0);
    AddToolTip(kModeCombo, "This controls the number of fields shown in the call stack.", kHeading);
    AddToolTip(kIncludeLIC, "Check this box to include LIC call levels in the call stack.", 0);
    AddToolTip(kHolderButton, "Click this button to display the call stack for the holder job/thread listed.", 0);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kModeCombo)); combo && combo->GetCount() == 0)
        for (const char* name : kModeNames)
            combo->AddString(name);
    if (m_listCallStack.GetSafeHwnd())
    {
        m_listCallStack.Init(this);
        m_listCallStack.SetSystem(m_pParentQD ? m_pParentQD->m_strSystemName : m_strSystemName);
        for (const char* heading : kHeadings)
            m_listCallStack.AddColumn(heading, LVCFMT_LEFT);
        m_listCallStack.AddImage(kListIcon, TRUE);
    }
    if (CWnd* heading = GetDlgItem(kHeading))
        heading->SetWindowText("Mode:");
    if (m_iMode > 2)
        m_iMode = 2;
    UpdatePageData(FALSE);
    return TRUE;
}

BOOL CSWIntervalReportPageCallStack::DoInit()
{
    if (CSWIntervalReportPage::DoInit())
        OnModeChanged();
    UpdatePageData(FALSE);
    return TRUE;
}

BOOL CSWIntervalReportPageCallStack::IsSQLRunning()
{
    return CSWIntervalReportPage::IsSQLRunning() || (m_pIntervalDM && m_pIntervalDM->IsBusy());
}

BOOL CSWIntervalReportPageCallStack::IsBusy() const
{
    return CSWIntervalReportPage::IsBusy() || (m_pIntervalDM && m_pIntervalDM->IsBusy());
}

void CSWIntervalReportPageCallStack::OnModeChanged()
{
    UpdatePageData(TRUE);
    CVirtualHeaderCtrl* header = m_listCallStack.GetSafeHwnd() ? m_listCallStack.GetHeaderCtrl() : nullptr;
    if (!header)
        return;
    BeginWaitCursor();
    m_listCallStack.SetRedraw(FALSE);
    header->ClearHiddenColumns();
    for (int i = 0; i < 4; ++i)
        m_listCallStack.SetColumnHeading(kLicStatementColumn + i,
                                         (m_iMode == 1 && i == 0) || m_iMode == 2 ? kModeHeadings[i] : "");
    for (int column = 0; column < CallStackSpace::kColumns; ++column)
        if (column >= VisibleColumns(m_iMode))
        {
            header->AddHiddenColumn(column);
            header->SetColumnWidth(column, 0);
        }
        else if (m_listCallStack.GetColumnWidth(column) <= 0)
            m_listCallStack.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    m_listCallStack.SetRedraw(TRUE);
    m_listCallStack.Invalidate();
    m_listCallStack.UpdateWindow();
    EndWaitCursor();
}

void CSWIntervalReportPageCallStack::OnIncludeLICClicked()
{
    UpdatePageData(TRUE);
    OnRefreshButton();
}

void CSWIntervalReportPageCallStack::OnCallStackItemChanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (!IsBusy())
        m_listCallStack.RefreshProcNameDlg();
}

CString CSWIntervalReportPageCallStack::IntervalField(const char* column) const
{
    CString value;
    if (m_pIntervalDM && m_lIntervalRow >= 0)
        m_pIntervalDM->GetFieldValue(column, value, m_lIntervalRow);
    return value.Trim();
}

BOOL CSWIntervalReportPageCallStack::Refresh()
{
    if (!CSWIntervalReportPage::Refresh())
        return FALSE;
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (!sheet)
    {
        VANTREL_LOG("CSWIntervalReportPageCallStack::Refresh - GetPropertySheet() returned NULL", LOG_ERROR,
                    "CSWIntervalReportPageCallStack::Refresh");
        return FALSE;
    }
    if (!m_listCallStack.GetSafeHwnd())
        return TRUE;
    BeginWaitCursor();
    m_listCallStack.SetRedraw(FALSE);
    m_listCallStack.DeleteAllItems();
    BOOL done = PositionIntervalList();
    if (done)
    {
        m_strStackStatus.Empty();
        m_listCallStack.m_strInterval = sheet->m_strInterval;
        m_listCallStack.EnsureDefinition(m_pParentQD);
        m_arrProcedures.clear();
        done = RetrieveStack();
    }
    if (done)
    {
        m_listCallStack.SetProcNames(&m_arrProcedures);
        if (m_listCallStack.GetItemCount() == 0)
            ShowPageMessage("No call stack found!", 0);
        else
            ShowPageMessage(CString(), 1);
    }
    m_listCallStack.SetRedraw(TRUE);
    m_listCallStack.Invalidate();
    EndWaitCursor();
    return done;
}

BOOL CSWIntervalReportPageCallStack::PositionIntervalList()
{
    if (!m_pIntervalDM)
    {
        ShowPageMessage(kLoadingText, 2);
        auto* vorsk = dynamic_cast<CVorskDataDefinition*>(m_pParentQD);
        if (!vorsk)
            return FALSE;
        CallStackSpace::StatementOptions options;
        options.summarized = vorsk->m_bSummarized;
        options.taskCount = m_strPageTaskCount;
        options.stackRRN = m_strPageStackRRN;
        const CString sql = CallStackSpace::BuildIntervalListStatement(options);
        m_pIntervalQD = std::make_unique<CVorskDataDefinition>(*vorsk);
        m_pIntervalQD->SetParameterizedSQL(sql);
        m_pIntervalQD->SetSQL(sql);
        m_pIntervalQD->m_strReportCategory = "SUM";
        m_pIntervalQD->PrepareDefinition();
        m_pIntervalDM = std::make_unique<CODBCDataManager>(m_pIntervalQD.get(), this, FALSE, 0, CString(), FALSE,
                                                           TRUE, nullptr, nullptr, TRUE);
        // One small row per interval of the thread, all read at once.
        const BOOL ran = m_pIntervalDM->RetrieveAllRecordsIntoCache(FALSE, kMostListedIntervals, FALSE, FALSE, FALSE, -1);
        if (!ran)
        {
            const CString error = m_pIntervalDM->GetLastErrorText();
            const CString system = m_pIntervalDM->GetSystemName();
            m_pIntervalDM.reset();
            ShowStatementError("SQL statement in Interval Details - call stack failed", error, sql, system);
            return FALSE;
        }
        m_mapIntervalRows.clear();
        for (long row = 0; row < m_pIntervalDM->GetRecordCount(); ++row)
        {
            CString interval;
            m_pIntervalDM->GetFieldValue("INTERVAL", interval, row);
            if (IsDecimalDigits(interval.Trim()))
                m_mapIntervalRows[TextToInt(interval)] = row;
        }
        if (m_mapIntervalRows.empty())
        {
            ShowPageMessage("No data found", 0);
            return FALSE;
        }
        m_strFirstInterval = IntToString(m_mapIntervalRows.begin()->first);
        m_lIntervalRow = 0;
        if (!m_strPageStackRRN.IsEmpty())
        {
            m_strInterval = IntervalField("STACK_RRNINT");
            m_strPageTaskCount = IntervalField("STACK_RRNTKT");
        }
        else if (m_strPageTaskCount.IsEmpty())
            m_strPageTaskCount = IntervalField("TASKCOUNT");
    }
    // Rows are found by their interval: the thread need not have a row in every interval.
    const auto found = IsDecimalDigits(m_strInterval) ? m_mapIntervalRows.find(TextToInt(m_strInterval))
                                                      : m_mapIntervalRows.end();
    if (found == m_mapIntervalRows.end())
    {
        ShowPageMessage("Interval must be between " + IntToString(m_mapIntervalRows.begin()->first) + " and " +
                            IntToString(m_mapIntervalRows.rbegin()->first),
                        0);
        return FALSE;
    }
    m_lIntervalRow = found->second;
    return TRUE;
}

void CSWIntervalReportPageCallStack::UpdateHolder()
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (!sheet)
        return;
    bool show = m_iCheckValue != 0;
    if (!show)
    {
        m_iHolderTaskCount = TextToInt(sheet->m_strHolderTaskCount);
        m_strHolderDesc = sheet->m_strHolder;
        show = m_iHolderTaskCount >= 1;
        if (show)
            m_strPageJobDesc = sheet->m_strJobDesc;
    }
    if (CWnd* button = GetDlgItem(kHolderButton))
    {
        if (button->IsWindowVisible() && !show)
            button->ShowWindow(SW_HIDE);
        else if (!button->IsWindowVisible() && show)
            button->ShowWindow(SW_SHOW);
    }
}

BOOL CSWIntervalReportPageCallStack::RetrieveStack()
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    const CString system = m_pParentQD ? m_pParentQD->m_strSystemName : m_strSystemName;
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, GetSafeHwnd(), error, 0);
    if (!session)
    {
        ShowPageMessage("No connection", 0);
        return FALSE;
    }
    m_strDisplayInterval = sheet ? sheet->GetDisplayInterval() : CString();
    if (m_strDisplayInterval.IsEmpty())
        m_strDisplayInterval = m_strInterval;
    // A summarised collection's interval may use another interval's stack.
    if (const CString tdeInterval = IntervalField("TDEINT"); IsDecimalDigits(tdeInterval))
        m_strDisplayInterval = tdeInterval;
    const CString failed = "Unable to retrieve the call stack for taskcount ID " + m_strPageTaskCount +
                           " and interval " + m_strInterval + ".";
    // Only whole numbers go into the command.
    if (!IsDecimalDigits(m_strDisplayInterval) || !IsDecimalDigits(m_strPageTaskCount))
    {
        ShowPageMessage(failed, 0);
        return FALSE;
    }
    m_strLastCommand = g_strServerLib + "/RTVSTKDTA WCHMBR(" + m_strCollectionMember + ") " + "WCHLIB(" +
                       m_strCollectionLibrary + ") " + "MODTYPE(VK53) " + "RCOUNT(" +
                       PadLeftZeros(m_strDisplayInterval, 10) + ") " + "TCOUNT(" +
                       PadLeftZeros(m_strPageTaskCount, 20) + ") ";
    if (session->RunCommand(system, m_strLastCommand) != 0)
    {
        ShowPageMessage(failed, 0);
        return FALSE;
    }
    UpdateHolder();
    m_strStackStatus = CallStackSpace::StackStatusText(IntervalField("NUMFRAMES"), IntervalField("STKERROR"));
    UpdatePageData(FALSE);

    const CString space = PadOrTruncate("QCALLSTACK", 10) + PadOrTruncate("QTEMP", 10);
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveUserSpace_QUSRTVUS(session, space, 1, CallStackSpace::kHeaderSize, &text, &raw) || !text)
    {
        ShowPageMessage(failed, 0);
        return FALSE;
    }
    const CallStackSpace::Header header = CallStackSpace::ReadHeader(text);
    if (!header.message.IsEmpty() || header.entries < 1)
    {
        m_listCallStack.InsertItem(0, header.message.GetString());
        return TRUE;
    }
    const int entries = std::min(header.entries, CallStackSpace::kMostEntries);
    const int length = entries * CallStackSpace::kEntrySize;
    if (!RetrieveUserSpace_QUSRTVUS(session, space, CallStackSpace::kEntriesAt, length, &text, &raw) || !text ||
        !raw)
    {
        ShowPageMessage(failed, 0);
        return FALSE;
    }
    const std::vector<BYTE> entryText = Copy(text, length);
    const std::vector<BYTE> entryRaw = Copy(raw, length);
    CallStackSpace::Entries read = CallStackSpace::ReadEntries(entryText.data(), entryRaw.data(), entries, length,
                                                               m_iIncludeLIC != 0, TextToInt(m_strReportVRM));
    m_arrProcedures = std::move(read.procedures);
    bool namesRead = true;
    if (header.longNames > 0)
    {
        const int namesLength = header.longNames * CallStackSpace::kLongNameSize;
        namesRead = RetrieveUserSpace_QUSRTVUS(session, space, CallStackSpace::kLongNamesAt, namesLength, &text,
                                               nullptr) &&
                    text;
        if (namesRead)
            CallStackSpace::AppendLongNames(text, header.longNames, namesLength, m_arrProcedures);
    }
    if (m_bJavaStack)
        MergeJavaFrames(read.rows, read.mergeRow);
    ShowRows(read.rows);
    if (!namesRead)
    {
        ShowPageMessage("Unable to retrieve one or more long procedure names from this call stack.", 0);
        return FALSE;
    }
    return TRUE;
}

void CSWIntervalReportPageCallStack::ShowRows(const std::vector<CallStackSpace::Row>& rows)
{
    for (const CallStackSpace::Row& row : rows)
    {
        const int at = m_listCallStack.InsertItem(m_listCallStack.GetItemCount(), row.level.GetString());
        const CString* cells[] = {&row.model,        &row.program,     &row.module,    &row.procedure,
                                  &row.offset,       &row.licStatement, &row.instruction, &row.procStart,
                                  &row.procEnd,      &row.tbt};
        for (int column = 0; column < 10; ++column)
            m_listCallStack.SetItemText(at, column + 1, cells[column]->GetString());
    }
}

void CSWIntervalReportPageCallStack::MergeJavaFrames(std::vector<CallStackSpace::Row>& rows, int mergeRow)
{
    if (TextToInt(m_strPageTaskCount) < 1 || TextToInt(m_strInterval) < 1 || !m_pParentQD)
        return;
    const CString sql = CallStackSpace::BuildJavaFramesStatement(m_strPageTaskCount, m_strInterval);
    CVorskDataDefinition definition(*m_pParentQD);
    definition.SetParameterizedSQL(sql);
    definition.SetSQL(sql);
    definition.m_strReportCategory = "SUM";
    definition.PrepareDefinition();
    CODBCDataManager manager(&definition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.RetrieveAllRecordsIntoCache(FALSE, 1001, FALSE, FALSE, FALSE, -1))
    {
        ShowPageMessage("Unable to retrieve JVM portion of call stack", 0);
        return;
    }
    std::vector<CallStackSpace::JavaFrame> frames;
    for (long row = 0; row < manager.GetRecordCount(); ++row)
    {
        CallStackSpace::JavaFrame frame;
        manager.GetFieldValue("JSFRAMENBR", frame.frame, row);
        manager.GetFieldValue("JSJVMETHOD", frame.method, row);
        manager.GetFieldValue("MODEL", frame.model, row);
        frames.push_back({frame.frame.Trim(), frame.method.Trim(), frame.model.Trim()});
    }
    CallStackSpace::MergeJavaFrames(rows, mergeRow, frames);
}

void CSWIntervalReportPageCallStack::OnShowHolder()
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (IsBusy())
    {
        ShowPageMessage(kLoadingText, 2);
        return;
    }
    auto* vorsk = dynamic_cast<CVorskDataDefinition*>(m_pParentQD);
    if (!sheet || !vorsk)
        return;
    const HWND page = GetSafeHwnd();
    SetBusy(TRUE, TRUE);
    vorsk->SetJobDesc(sheet->m_strHolder);
    vorsk->m_strThreadID = sheet->m_strHolderThreadID;
    vorsk->m_strTaskCount = sheet->m_strHolderTaskCount;
    vorsk->SetGroupValue(sheet->m_strHolderTaskCount);
    vorsk->SetGroupName(sheet->m_strHolder);
    vorsk->m_strStackRRN.Empty();
    CVantrelAppWndLink* app = GetAppWnd();
    CMainFrameLink* viewer = app ? app->GetDataViewerForReport(vorsk->m_strSystemName, 0, vorsk->m_strLibraryName,
                                                               vorsk->m_strCollectionName, CString(), 0)
                                 : nullptr;
    CWnd* frame = viewer ? CWnd::FromHandle(viewer->GetWindowHandle()) : nullptr;
    auto done = [&] {
        if (CWnd::FromHandlePermanent(page))
            SetBusy(FALSE, TRUE);
    };
    if (!frame)
    {
        ShowPageMessage("Unable to get Data Viewer pointer", 0);
        done();
        return;
    }
    const CString holderTask = IntToString(m_iHolderTaskCount);
    const CString holderText = m_strHolderDesc;
    std::unique_ptr<CPropertySheet> made(vorsk->CreateReportPropSheet(this, m_pSourceManager, 0, m_strInterval,
                                                                      nullptr, CString(), nullptr));
    auto* opened = dynamic_cast<CSWIntervalReportPropSheet*>(made.get());
    if (!opened)
    {
        ShowPageMessage("Show holder failed:  unable to create holder property sheet", 0);
        done();
        return;
    }
    opened->SetTaskCount(holderTask);
    opened->m_strJobDesc = holderText;
    if (!opened->OpenPropertySheet(frame, &m_mapSheets))
    {
        ShowPageMessage("Show holder failed:  unable to create holder property sheet", 0);
        done();
        return;
    }
    made.release();
    done();
}

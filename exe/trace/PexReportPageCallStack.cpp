#include "PexReportPageCallStack.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "Clock.h"
#include "ControlMessages.h"
#include "HostApi.h"
#include "HostReceivers.h"
#include "MainFrameLink.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PexDataDefinition.h"
#include "ResourceImages.h"
#include "TextHelpers.h"
#include "TraceCallStack.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPexReportPageCallStack, CPexReportPage)

BEGIN_MESSAGE_MAP(CPexReportPageCallStack, CPexReportPage)
ON_NOTIFY(UDN_DELTAPOS, CPexReportPageCallStack::kSpin, OnSpin)
ON_BN_CLICKED(CPexReportPageCallStack::kRefreshButton, OnRefreshButton)
ON_BN_CLICKED(CPexReportPageCallStack::kJumpForwardButton, OnJumpForward)
ON_BN_CLICKED(CPexReportPageCallStack::kJumpBackButton, OnJumpBack)
ON_CBN_SELCHANGE(CPexReportPageCallStack::kMode, OnModeSelection)
ON_EN_CHANGE(CPexReportPageCallStack::kRecord, OnRecordChanged)
END_MESSAGE_MAP()

namespace
{
const char* const kColumnHeadings[CPexReportPageCallStack::kColumnCount] = {"Call level",
                                                                            "Program model",
                                                                            "Program",
                                                                            "Module",
                                                                            "Procedure",
                                                                            "Offset",
                                                                            "Statement number",
                                                                            "Instruction address",
                                                                            "Procedure code start address",
                                                                            "Procedure code end address",
                                                                            "TBT address"};
const int kColumnWidths[CPexReportPageCallStack::kColumnCount] = {60, 80, 140, 140, 220, 70, 90, 120, 120, 120, 120};

CString HexOf(const BYTE* bytes, int length)
{
    CString text;
    for (int i = 0; i < length; ++i)
        text += CString::Formatted("%02X", static_cast<unsigned>(bytes[i]));
    return text;
}

CString Field(const BYTE* text, int offset, int length)
{
    CString value = ReadFixedText(text, offset, length);
    value.TrimRight();
    return value;
}
} // namespace

CPexReportPageCallStack::CPexReportPageCallStack(CPexDataDefinition* pDefinition)
    : CPexReportPage(pDefinition, kTemplate)
{
    m_iMode = CVantrelPreferences::GetInt(kModePreference, 2);
    m_iSkipMode = CVantrelPreferences::GetInt(kSkipModePreference, 0);
    for (int i = 0; i < kColumnCount; ++i)
        m_nDefaultWidths[i] = kColumnWidths[i];
}

CPexReportPageCallStack::~CPexReportPageCallStack()
{
    CVantrelPreferences::SetInt(kModePreference, m_iMode, TRUE);
    CVantrelPreferences::SetInt(kSkipModePreference, m_iSkipMode, TRUE);
    delete m_pEventManager;
    m_pEventManager = nullptr;
    delete m_pQueryDefinition;
    m_pQueryDefinition = nullptr;
}

CString CPexReportPageCallStack::EventStatement(const CString& record)
{
    CString keys;
    for (int key = 1; key <= 16; ++key)
        keys += (key > 1 ? " CONCAT QIAKEY" : "QIAKEY") + IntToString(key);
    return "WITH X AS (SELECT ROW_NUMBER() OVER(ORDER BY QTITSP) AS INTERVAL, TIDX.QRECN, "
           "(CASE WHEN (QTSMI = 'Y') THEN TRIM(QTSJNM) || ' / ' || TRIM(QTSJUS) || ' / ' || TRIM(QTSJNB) || ': ' || "
           "SUBSTR(CHAR(HEX(QTSTHI)), 9, 8) ELSE QTSNM END) AS JTTHREAD, QTITY, QTISTY, QTITSP, "
           "QTITIMN/DOUBLE(1000000000) AS SECSINCESTART, QTSSBS, QEVSSN, QTSPL, CHAR(HEX(" +
           keys +
           ")) AS STACK "
           "FROM QTEMP/qaypetidx_<<LIBNAME>>_<<MBRNAME>> tidx "
           "LEFT OUTER JOIN QTEMP/qaypetaski_<<LIBNAME>>_<<MBRNAME>> taski on qtiftc = qtstct "
           "LEFT OUTER JOIN QTEMP/qaypeevent_<<LIBNAME>>_<<MBRNAME>> qev on qtity = qevty and qtisty = qevsty "
           "INNER JOIN QTEMP/qaypeiad_<<LIBNAME>>_<<MBRNAME>> IAD on tidx.qrecn = iad.qrecn "
           "where QTIFTC = (SELECT QTIFTC from QTEMP/qaypetidx_<<LIBNAME>>_<<MBRNAME>> where qrecn = " +
           record +
           ") ORDER BY QTITSP)\r\n"
           "--ENDWITH\r\n"
           "SELECT X.*, (SELECT INTERVAL FROM X where QRECN = " +
           record + ") AS HIT_NUM FROM X ORDER BY QTITSP";
}

CString CPexReportPageCallStack::RetrieveCommand(const CString& collection, const CString& library,
                                                 const CString& record)
{
    return TraceCallStackCommand(collection, library, record);
}

void CPexReportPageCallStack::DoDataExchange(CDataExchange* pDX)
{
    CPexReportPage::DoDataExchange(pDX);
    if (GetDlgItem(kSpin) && !m_spinInterval.GetSafeHwnd())
        DDX_Control(pDX, kSpin, m_spinInterval);
    DDX_Text(pDX, kRecord, m_strQRECN);
    DDX_Text(pDX, kInterval, m_strInterval);
    DDX_Text(pDX, kSubsystem, m_strQTSSBS);
    DDX_Text(pDX, kPool, m_strQTSPL);
    DDX_Text(pDX, kEventText, m_strEventText);
    DDX_Text(pDX, kTimestamp, m_strTimestamp);
    DDX_CBIndex(pDX, kMode, m_iMode);
    DDX_CBIndex(pDX, kSkipMode, m_iSkipMode);
    if (!pDX->m_bSaveAndValidate)
        if (CWnd* thread = GetDlgItem(kThread))
            thread->SetWindowText(m_strThread);
}

BOOL CPexReportPageCallStack::OnInitDialog()
{
    CPexReportPage::OnInitDialog();
    if (GetDlgItem(kSpin) && !m_spinInterval.GetSafeHwnd())
        m_spinInterval.SubclassDlgItem(kSpin, this);
    if (m_spinInterval.GetSafeHwnd())
        m_spinInterval.SetBuddy(GetDlgItem(kInterval));
    if (!m_listStack.GetSafeHwnd() && m_listStack.SubclassDlgItem(kList, this))
    {
        m_listStack.Init(this);
        m_listStack.SetSystem(m_strSystemName);
        for (int column = 0; column < kColumnCount; ++column)
            m_listStack.InsertColumn(column, kColumnHeadings[column], LVCFMT_LEFT, kColumnWidths[column]);
        m_listStack.AddImage(4838, TRUE);
    }
    const struct
    {
        CBitmap& bitmap;
        UINT bitmapID;
        UINT buttonID;
    } images[] = {{m_bmpRefresh, kRefreshBitmap, kRefreshButton},
                  {m_bmpJumpForward, kJumpForwardBitmap, kJumpForwardButton},
                  {m_bmpJumpBack, kJumpBackBitmap, kJumpBackButton}};
    for (const auto& image : images)
        if (CWnd* button = GetDlgItem(image.buttonID);
            button && (image.bitmap.GetSafeHandle() || image.bitmap.LoadBitmap(image.bitmapID)))
            button->SendMessage(BM_SETIMAGE, IMAGE_BITMAP,
                                reinterpret_cast<LPARAM>(static_cast<HBITMAP>(image.bitmap)));
    const std::pair<UINT, std::vector<const char*>> lists[] = {
        {kMode, {"Programs and procedures", "With offsets and statements", "With addresses"}},
        {kSkipMode, {"Next different stack", "Next different stack of this event type", "100 events", "1000 events"}}};
    for (const auto& [id, entries] : lists)
        if (auto* combo = static_cast<CComboBox*>(GetDlgItem(id)); combo && combo->GetCount() == 0)
            for (const char* entry : entries)
                combo->AddString(entry);
    // The base's own initialisation ends on its deferred message, which may come while the
    // first refresh waits on the host or after it.
    m_bFieldsShown = false;
    Refresh();
    UpdateData(FALSE);
    OnModeChanged();
    m_bFieldsShown = true;
    return TRUE;
}

void CPexReportPageCallStack::InitResizeLayout(BOOL bFirstPass)
{
    CPexReportPage::InitResizeLayout(bFirstPass);
    PlaceInRows(kList, 0, 1, m_dCurrentRow, m_grid.m_dRows, bFirstPass);
}

BOOL CPexReportPageCallStack::IsBusy() const
{
    return (m_pEventManager && m_pEventManager->IsBusy()) || CPexReportPage::IsBusy();
}

void CPexReportPageCallStack::ShowMessage(const CString& text)
{
    SetError(text, 0, 0, 0, FALSE, TRUE);
}

BOOL CPexReportPageCallStack::RefuseWhenBusy()
{
    if (!IsBusy())
        return FALSE;
    ShowMessage(kLoadingText);
    return TRUE;
}

long CPexReportPageCallStack::RowCount() const
{
    return m_pEventManager ? m_pEventManager->GetRecordCount() : 0;
}

long CPexReportPageCallStack::Position() const
{
    const LONGLONG first = m_strFirstInterval.IsEmpty() ? 1 : TextToInt64(m_strFirstInterval);
    return static_cast<long>(TextToInt64(m_strInterval) - first);
}

CString CPexReportPageCallStack::FetchedValue(const CString& column, long row)
{
    CString value;
    if (m_pEventManager && row >= 0 && row < RowCount())
        m_pEventManager->GetFieldValue(column, value, row);
    value.Trim();
    return value;
}

void CPexReportPageCallStack::ReadEventRow(long row, bool withRecord)
{
    m_strThread = FetchedValue("JTTHREAD", row);
    m_strQTSSBS = FetchedValue("QTSSBS", row);
    m_strQTSPL = FetchedValue("QTSPL", row);
    m_strEventType = FetchedValue("QTITY", row);
    m_strEventSubtype = FetchedValue("QTISTY", row);
    if (withRecord)
        m_strQRECN = FetchedValue("QRECN", row);
    m_strEventName = FetchedValue("QEVSSN", row);
    m_strTimestamp = FetchedValue("QTITSP", row);
    m_strStack = FetchedValue("STACK", row);
    m_strEventText = m_strEventType + ", " + m_strEventSubtype + " - " + m_strEventName;
}

BOOL CPexReportPageCallStack::Refresh()
{
    if (!CPexReportPage::Refresh())
        return FALSE;
    ShowMessage(CString());
    m_strPendingMessage.Empty();
    CWaitCursorOnUIThread wait(this);
    const bool suppressed = m_bRequery; // the record number typed decides below
    if (m_pEventManager && !suppressed)
    {
        const long row = Position();
        ReadEventRow(row, true);
    }
    else
    {
        delete m_pEventManager;
        m_pEventManager = nullptr;
        delete m_pQueryDefinition;
        m_pQueryDefinition = nullptr;
        m_strInterval.Empty();
        m_strFirstInterval.Empty();
        const LONGLONG record = TextToInt64(m_strQRECN);
        if (m_pReportDefinition && record > 0)
        {
            m_pQueryDefinition =
                new CPexDataDefinition(static_cast<const CVantrelQueryDefinition&>(*m_pReportDefinition));
            m_pQueryDefinition->SetOwnerWnd(this);
            m_pQueryDefinition->SetNewSQL(EventStatement(Int64ToString(record)));
            m_pQueryDefinition->PrepareDefinition();
            m_pEventManager = new CODBCDataManager(m_pQueryDefinition, this, FALSE, 0, CString(), FALSE, TRUE, nullptr,
                                                   nullptr, TRUE);
            m_nStartTick = GetTickCount64();
            if (!m_pEventManager->RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, -1))
                VANTREL_LOG(m_pEventManager->GetLastErrorText(), LOG_ERROR, "CPexReportPageCallStack::Refresh");
        }
        if (RowCount() <= 0)
            m_strPendingMessage = kNoStackData;
        else
        {
            m_strFirstInterval = FetchedValue("INTERVAL", 0);
            if (m_strFirstInterval.IsEmpty())
                m_strFirstInterval = "1";
            // The requested event's position, and its fields from its own row.
            m_strInterval = FetchedValue("HIT_NUM", 0);
            if (m_strInterval.IsEmpty())
                m_strInterval = m_strFirstInterval;
            ReadEventRow(Position(), false);
            if (m_spinInterval.GetSafeHwnd())
                m_spinInterval.SetRange32(static_cast<int>(TextToInt64(m_strFirstInterval)),
                                          static_cast<int>(RowCount() + TextToInt64(m_strFirstInterval) - 1));
        }
    }
    if (m_spinInterval.GetSafeHwnd() && !m_strInterval.IsEmpty())
        m_spinInterval.SetPos32(static_cast<int>(TextToInt64(m_strInterval)));
    UpdateData(FALSE);
    if (TextToInt64(m_strQRECN) > 0)
        RetrieveCallStack();
    if (m_listStack.GetSafeHwnd())
    {
        if (m_listStack.GetItemCount() > 0)
            m_listStack.EnsureVisible(m_listStack.GetItemCount() - 1, FALSE);
        m_listStack.EndFill(TRUE);
    }
    EnableWindow(TRUE);
    if (!m_strPendingMessage.IsEmpty())
        ShowMessage(m_strPendingMessage);
    return TRUE;
}

void CPexReportPageCallStack::OnRefreshButton()
{
    if (RefuseWhenBusy())
        return;
    UpdateData(TRUE);
    if (CAppPropertySheet* sheet = GetPropertySheet())
        sheet->DoRefresh(this);
    else
        Refresh();
}

void CPexReportPageCallStack::OnRecordChanged()
{
    if (m_bFieldsShown)
        m_bRequery = true;
}

void CPexReportPageCallStack::OnSpin(NMHDR* pNotify, LRESULT* pResult)
{
    *pResult = 0;
    if (RefuseWhenBusy())
    {
        *pResult = 1;
        return;
    }
    auto* change = reinterpret_cast<NMUPDOWN*>(pNotify);
    ShowMessage(CString());
    UpdateData(TRUE);
    // The spinner steps from the event shown.
    if (change->iDelta > 0)
        StepForward();
    else if (change->iDelta < 0)
        StepBack();
    UpdateData(FALSE);
}

void CPexReportPageCallStack::StepForward()
{
    Step(1);
}

void CPexReportPageCallStack::StepBack()
{
    Step(-1);
}

void CPexReportPageCallStack::JumpForward()
{
    Jump(1);
}

void CPexReportPageCallStack::JumpBack()
{
    Jump(-1);
}

void CPexReportPageCallStack::Step(int direction)
{
    if (RefuseWhenBusy())
        return;
    ShowMessage(CString());
    UpdateData(TRUE);
    const long row = Position() + direction;
    if (!m_pEventManager || row < 0 || row >= RowCount())
    {
        ShowMessage(kNoMoreData);
        return;
    }
    const CString interval = FetchedValue("INTERVAL", row);
    if (!interval.IsEmpty())
        m_strInterval = interval;
    UpdateData(FALSE);
    Refresh();
}

void CPexReportPageCallStack::Jump(int direction)
{
    if (RefuseWhenBusy())
        return;
    ShowMessage(CString());
    UpdateData(TRUE);
    const long count = RowCount();
    long row = Position() + direction;
    if (!m_pEventManager || row < 0 || row >= count)
    {
        ShowMessage(kNoMoreData);
        UpdateData(FALSE);
        return;
    }
    const LONGLONG first = m_strFirstInterval.IsEmpty() ? 1 : TextToInt64(m_strFirstInterval);
    if (m_iSkipMode == 2 || m_iSkipMode == 3)
    {
        // A fixed jump ends at position record count - 1 going forward, at the first event going back.
        const LONGLONG target = TextToInt64(m_strInterval) + direction * (m_iSkipMode == 2 ? 100 : 1000);
        row = static_cast<long>(direction > 0
                                    ? std::max<LONGLONG>(std::min<LONGLONG>(target, count - 1) - first, Position())
                                    : std::max<LONGLONG>(target, first) - first);
    }
    else
        for (; row > 0 && row < count - 1; row += direction)
            if (FetchedValue("STACK", row) != m_strStack &&
                (m_iSkipMode == 0 ||
                 (FetchedValue("QTITY", row) == m_strEventType && FetchedValue("QTISTY", row) == m_strEventSubtype)))
                break;
    m_strInterval = FetchedValue("INTERVAL", row);
    UpdateData(FALSE);
    Refresh();
}

void CPexReportPageCallStack::OnModeChanged()
{
    if (RefuseWhenBusy())
        return;
    ShowMessage(CString());
    UpdateData(TRUE);
    if (!m_listStack.GetSafeHwnd())
        return;
    for (int column = 0; column < kColumnCount; ++column)
    {
        const bool hidden =
            (m_iMode == 0 && (column == 5 || column == 6)) || ((m_iMode == 0 || m_iMode == 1) && column >= 7);
        m_listStack.SetColumnWidth(column, hidden ? 0 : m_nDefaultWidths[column]);
    }
    m_listStack.EndFill(FALSE);
}

LRESULT CPexReportPageCallStack::OnRunSQLThreadFinished(WPARAM, LPARAM)
{
    if (!GetSafeHwnd() || !m_pEventManager)
        return -1;
    m_pEventManager->m_bRunning = false;
    const ULONGLONG elapsed = m_nStartTick ? GetTickCount64() - m_nStartTick : 0;
    const CString text =
        CString::Formatted("%s - %s SQL finished in %d ms", m_pEventManager->GetSystemName().GetString(),
                           "CPexReportPageCallStack", static_cast<int>(elapsed));
    if (CMainFrameLink* frame = GetMainFrame(); frame && frame->IsValidFrame())
        frame->SetError(text, 0, 0, 0, FALSE, FALSE);
    VANTREL_LOG(text, LOG_DEBUG, "CPexReportPageCallStack::OnRunSQLThreadFinished");
    m_nStartTick = 0;
    return 0;
}

CPexReportPageCallStack::StackRow CPexReportPageCallStack::ReadEntry(const BYTE* text, const BYTE* raw)
{
    StackRow row;
    const CString level = Field(text, 0, 3).Trim();
    row.level = level.IsEmpty() || level.SpanIncluding("0123456789") != level ? -1 : TextToInt(level);
    CString program = Field(text, 6, 10);
    CString module = Field(text, 16, 10);
    const CString offset = Field(text, 26, 8);
    const CString model = Field(text, 34, 4);
    row.procedure = Field(text, 38, 256);
    const CString programLibrary = Field(text, 326, 10);
    const CString longModule = Field(text, 336, 35);
    const CString moduleLibrary = Field(text, 372, 10);
    if (!longModule.IsEmpty())
    {
        program += module;
        module = longModule;
    }
    if (!programLibrary.IsEmpty() && programLibrary != "QSYS")
        program = programLibrary + "/" + program;
    if (!moduleLibrary.IsEmpty() && moduleLibrary != "QSYS")
        module = moduleLibrary + "/" + module;
    row.cells[0] = level;
    row.cells[1] = model;
    row.cells[2] = program;
    row.cells[3] = module;
    row.cells[4] = row.procedure;
    row.cells[5] = offset;
    row.cells[6] = model == "LIC" ? HexToDecimalString(offset, 0) : CString();
    for (int address = 0; address < 4; ++address)
        row.cells[7 + address] = HexOf(raw + 294 + address * 8, 8);
    return row;
}

int CPexReportPageCallStack::HeaderCount(const BYTE* header, int offset)
{
    const CString text = Field(header, offset, 3).Trim();
    return text.SpanIncluding("0123456789") == text ? TextToInt(text) : 0;
}

void CPexReportPageCallStack::RetrieveCallStack()
{
    if (m_pEventManager && m_pEventManager->IsRunning())
    {
        ShowMessage(kLoadingText);
        return;
    }
    ShowMessage(CString());
    if (m_listStack.GetSafeHwnd())
        m_listStack.DeleteAllItems();
    const CString failed = "Unable to retrieve the call stack for QRECN " + m_strQRECN;
    auto finish = [this](bool done)
    {
        if (m_listStack.GetSafeHwnd())
            m_listStack.EndFill(TRUE);
        if (done)
            m_bRequery = false;
    };
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    if (!session)
    {
        ShowMessage("No connection");
        finish(false);
        return;
    }
    CWaitCursorOnUIThread wait(this);
    // No command runs for a name or record the host could read as more than one word.
    const CString command = RetrieveCommand(m_strCollectionName, m_strLibraryName, m_strQRECN);
    if (command.IsEmpty() || session->RunCommand(m_strSystemName, command) != 0)
    {
        ShowMessage(failed);
        finish(false);
        return;
    }
    UpdateData(FALSE);
    const CString space = "QCALLSTACK"
                          "QTEMP";
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveUserSpace_QUSRTVUS(session, space, 1, kHeaderSize, &text, &raw) || !text)
    {
        ShowMessage(failed);
        finish(false);
        return;
    }
    const CString hostError = Field(text, 60, 50).Trim();
    const int count = HeaderCount(text, 0);
    const int longCount = HeaderCount(text, 3);
    if (!hostError.IsEmpty() || count <= 0)
    {
        if (m_listStack.GetSafeHwnd())
            m_listStack.InsertItem(0, hostError.GetString());
        finish(true);
        return;
    }
    if (!RetrieveUserSpace_QUSRTVUS(session, space, kHeaderSize + 1, count * kEntrySize, &text, &raw) || !text || !raw)
    {
        ShowMessage(failed);
        finish(false);
        return;
    }
    // The views belong to the session; the entries are copied before the next read.
    const std::vector<BYTE> texts(text, text + count * kEntrySize);
    const std::vector<BYTE> raws(raw, raw + count * kEntrySize);
    m_arrProcNames.assign(static_cast<size_t>(count) + 1, CString());
    for (int entry = 0; entry < count; ++entry)
    {
        const StackRow row = ReadEntry(texts.data() + entry * kEntrySize, raws.data() + entry * kEntrySize);
        if (row.level <= 0)
            break;
        if (m_listStack.GetSafeHwnd())
        {
            const int item = m_listStack.InsertItem(m_listStack.GetItemCount(), row.cells[0].GetString());
            for (int column = 1; column < kColumnCount; ++column)
                m_listStack.SetItemText(item, column, row.cells[column].GetString());
        }
        if (row.level < static_cast<int>(m_arrProcNames.size()))
            m_arrProcNames[static_cast<size_t>(row.level)] = row.procedure;
    }
    if (longCount > 0)
    {
        if (!RetrieveUserSpace_QUSRTVUS(session, space, kLongNamesAt, longCount * kLongNameSize, &text, &raw) || !text)
        {
            ShowMessageBox(GetSafeHwnd(), "Unable to retrieve one or more long procedure names from this call stack.",
                           MB_OK, CString(), 0, 0, FALSE);
            finish(false);
            return;
        }
        for (int entry = 0; entry < longCount; ++entry)
        {
            const BYTE* at = text + entry * kLongNameSize;
            const CString level = Field(at, 0, 3).Trim();
            const int number = level.SpanIncluding("0123456789") == level ? TextToInt(level) : -1;
            if (number >= 0 && number < static_cast<int>(m_arrProcNames.size()))
                m_arrProcNames[static_cast<size_t>(number)] += Field(at, 3, 744);
        }
    }
    finish(true);
}

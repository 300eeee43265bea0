#include "VantrelSplitCollectionDlg.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "ComponentDefinitions.h"
#include "GridPlacement.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostTimestamps.h"
#include "ODBCDataManager.h"
#include "PageDataRead.h"
#include "SplitCollectionRules.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CVantrelSplitCollectionDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelSplitCollectionDlg, CVantrelDlg)
ON_BN_CLICKED(CVantrelSplitCollectionDlg::IDC_SPLIT_RANGE, OnRange)
ON_BN_CLICKED(CVantrelSplitCollectionDlg::IDC_SPLIT_SERIES, OnSeries)
ON_BN_CLICKED(CVantrelSplitCollectionDlg::IDC_SPLIT_BY_TIME, OnByTime)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kPickerFormat = "yyy-MM-dd-HH.mm.ss";
constexpr int kLibraryLength = 10;
constexpr double kMicrosecondsPerMinute = 60000000.0;
constexpr const char* kReadFunction = "CVantrelSplitCollectionDlg::ReadCollectionRow";
} // namespace

CVantrelSplitCollectionDlg::CVantrelSplitCollectionDlg(const CString& system, const CString& library,
                                                       const CString& collection, const CString& other, CWnd* parent,
                                                       const CString& timeStart, const CString& timeEnd, int kind)
    : CVantrelDlg(kind == kJobWait ? kJobWaitTemplate : kTraceTemplate, system, parent, FALSE), m_iCollectionKind(kind),
      m_strOther(other), m_strLibrary(library), m_strCollection(collection), m_strFromTime(timeStart),
      m_strToTime(timeEnd), m_bByTime(!timeStart.IsEmpty()),
      m_iRunInBatch(CVantrelPreferences::GetInt(kBatchPreference, 0)), m_strTargetLibrary(library)
{
    m_vecRadioIDs[0] = {IDC_SPLIT_RANGE, IDC_SPLIT_SERIES};
}

CVantrelSplitCollectionDlg::~CVantrelSplitCollectionDlg()
{
    CVantrelPreferences::SetInt(kBatchPreference, m_iRunInBatch, TRUE);
}

BOOL CVantrelSplitCollectionDlg::IsNewTarget()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    return FileExists(session, m_strTargetLibrary, IsJobWait() ? "QAPYVKRUNI" : "QAPMCONF") ? FALSE : TRUE;
}

void CVantrelSplitCollectionDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SPLIT_LIBRARY, m_strLibrary);
    DDX_Text(pDX, IDC_SPLIT_COLLECTION, m_strCollection);
    DDX_Text(pDX, IDC_SPLIT_TOTAL, m_strTotal);
    DDX_Text(pDX, IDC_SPLIT_FROM, m_strFromTime);
    DDX_Text(pDX, IDC_SPLIT_TO, m_strToTime);
    DDX_DateTimeCtrl(pDX, IDC_SPLIT_START_PICKER, m_tmStart);
    DDX_DateTimeCtrl(pDX, IDC_SPLIT_END_PICKER, m_tmEnd);
    DDX_Check(pDX, IDC_SPLIT_BATCH, m_iRunInBatch);
    DDX_Text(pDX, IDC_SPLIT_NAME, m_strNewCollection);
    DDX_Text(pDX, IDC_SPLIT_TARGET, m_strTargetLibrary);
    if (IsJobWait())
    {
        DDX_Text(pDX, IDC_SPLIT_FIRST, m_strMinInterval);
        DDX_Text(pDX, IDC_SPLIT_LAST, m_strMaxInterval);
        DDX_Text(pDX, IDC_SPLIT_START, m_strStartInterval);
        DDX_Text(pDX, IDC_SPLIT_END, m_strEndInterval);
        DDX_Check(pDX, IDC_SPLIT_BY_TIME, m_bByTime);
    }
    else
    {
        DDX_Text(pDX, IDC_SPLIT_START_MICROS, m_strStartMicros);
        DDX_Text(pDX, IDC_SPLIT_END_MICROS, m_strEndMicros);
    }
}

BOOL CVantrelSplitCollectionDlg::OnInitDialog()
{
    SetSmallIcon(kIcon);
    SetTitleWithSystem(CString());
    return CVantrelDlg::OnInitDialog();
}

void CVantrelSplitCollectionDlg::ReadCollectionRow(const CString& sql,
                                                   std::initializer_list<std::pair<const char*, CString*>> columns)
{
    for (const auto& [name, value] : columns)
        value->Empty();
    // The component's own definition class knows its files' aliases and parameters.
    std::unique_ptr<CVantrelQueryDefinition> made(CreateComponentDefinition(IsJobWait() ? kJobWait : kTrace));
    CVantrelQueryDefinition* definition = made.get();
    definition->m_strSystemName = m_strSystemName;
    definition->SetCollectionAndLibrary(m_strCollection, m_strLibrary);
    definition->m_strFileName = IsJobWait() ? "QAPYVKINTI" : "QAYPERUNI";
    definition->m_strLibraryName = definition->m_strCollectionLib = m_strLibrary;
    definition->m_strMemberName = definition->m_strCollectionName = m_strCollection;
    definition->m_strReportCategory = "SUM";
    definition->SetOwnerWnd(this);
    definition->SetSQL(sql);
    definition->CVantrelQueryDefinition::PrepareDefinition();
    CODBCDataManager manager(definition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    CString error;
    if (!ReadPageRows(manager, 1, true, error))
    {
        VANTREL_LOG("The collection could not be read: " + error, LOG_ERROR, kReadFunction);
        return;
    }
    for (const auto& [name, value] : columns)
        if (manager.FindColumn(name) >= 0)
        {
            manager.GetFieldValue(name, *value);
            value->Trim();
        }
}

BOOL CVantrelSplitCollectionDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    if (IsJobWait())
        ReadCollectionRow("SELECT COUNT(*) AS TOTAL, MIN(INTERVAL) AS MININT, MAX(INTERVAL) AS MAXINT, "
                          "MIN(ISTARTTOD) AS STARTTIME, MAX(IENDTOD) AS ENDTIME FROM "
                          "QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>>",
                          {{"TOTAL", &m_strTotal},
                           {"MININT", &m_strMinInterval},
                           {"MAXINT", &m_strMaxInterval},
                           {"STARTTIME", &m_strFirstTime},
                           {"ENDTIME", &m_strLastTime}});
    else
    {
        ReadCollectionRow("SELECT QRNEVT AS TOTAL, QRNTSR AS STARTTIME, QRNTEN AS ENDTIME FROM "
                          "QTEMP/QAYPERUNI_<<LIBNAME>>_<<MBRNAME>>",
                          {{"TOTAL", &m_strTotal}, {"STARTTIME", &m_strFirstTime}, {"ENDTIME", &m_strLastTime}});
        // A trace is cut by one time range only.
        if (CWnd* series = GetDlgItem(IDC_SPLIT_SERIES))
            series->EnableWindow(FALSE);
    }
    if (m_strFromTime.IsEmpty())
        m_strFromTime = m_strFirstTime;
    if (m_strToTime.IsEmpty())
        m_strToTime = m_strLastTime;
    m_tmStart = ParseTimestampText(m_strFromTime);
    m_tmEnd = ParseTimestampText(m_strToTime);
    for (int id : {IDC_SPLIT_START_PICKER, IDC_SPLIT_END_PICKER})
        if (auto* picker = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(id)))
            picker->SetFormat(kPickerFormat);
    UpdateData(FALSE);
    SyncRadioGroups();
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelSplitCollectionDlg::InitResizeLayout(BOOL bFirstPass)
{
    const bool jobWait = IsJobWait();
    m_grid.m_dRows = jobWait ? 9 : 8;
    m_grid.m_dColumns = jobWait ? 7 : 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double first, double last, double row)
    { PlaceInColumns(*this, id, first, last, r + row, bFirstPass); };
    // Four cells a row: label, value, label, field; a trace has the microseconds in a fifth.
    // The values and fields are wide enough for a whole 26-character timestamp.
    const double value = 1.25;
    const double fieldLabel = 3.5;
    const double field = 4.75;
    const double right = jobWait ? 7 : 8;
    const double fields = 7;
    const auto row = [&](double line, int label, int shown, int label2, std::initializer_list<int> edited)
    {
        place(label, 0, value, line);
        place(shown, value, fieldLabel, line);
        place(label2, fieldLabel, field, line);
        for (int id : edited)
            place(id, field, fields, line);
    };
    place(IDC_SPLIT_HEADING, 0, right, 0);
    place(IDC_SPLIT_COLLECTION_LABEL, 0, value, 1);
    place(IDC_SPLIT_COLLECTION, value, fieldLabel, 1);
    place(IDC_SPLIT_NOTE, fieldLabel, right, 1);
    place(IDC_SPLIT_LIBRARY_LABEL, 0, value, 2);
    place(IDC_SPLIT_LIBRARY, value, fieldLabel, 2);
    place(IDC_SPLIT_RANGE, fieldLabel, field, 2);
    place(IDC_SPLIT_SERIES, field, right, 2);
    row(3, IDC_SPLIT_TOTAL_LABEL, IDC_SPLIT_TOTAL, IDC_SPLIT_START_LABEL, {IDC_SPLIT_START, IDC_SPLIT_START_PICKER});
    double line = 4;
    if (jobWait)
    {
        row(line++, IDC_SPLIT_FIRST_LABEL, IDC_SPLIT_FIRST, IDC_SPLIT_END_LABEL, {IDC_SPLIT_END, IDC_SPLIT_END_PICKER});
        place(IDC_SPLIT_LAST_LABEL, 0, value, line);
        place(IDC_SPLIT_LAST, value, fieldLabel, line);
        place(IDC_SPLIT_BY_TIME, fieldLabel, right, line++);
        row(line++, IDC_SPLIT_FROM_LABEL, IDC_SPLIT_FROM, IDC_SPLIT_NAME_LABEL, {IDC_SPLIT_NAME});
        row(line++, IDC_SPLIT_TO_LABEL, IDC_SPLIT_TO, IDC_SPLIT_TARGET_LABEL, {IDC_SPLIT_TARGET});
    }
    else
    {
        place(IDC_SPLIT_START_MICROS, fields, right, 3);
        row(line, IDC_SPLIT_FROM_LABEL, IDC_SPLIT_FROM, IDC_SPLIT_END_LABEL, {IDC_SPLIT_END, IDC_SPLIT_END_PICKER});
        place(IDC_SPLIT_END_MICROS, fields, right, line++);
        row(line++, IDC_SPLIT_TO_LABEL, IDC_SPLIT_TO, IDC_SPLIT_NAME_LABEL, {IDC_SPLIT_NAME});
        place(IDC_SPLIT_TARGET_LABEL, fieldLabel, field, line);
        place(IDC_SPLIT_TARGET, field, fields, line++);
    }
    place(IDC_SPLIT_BATCH, 0, fieldLabel, line);
    place(IDOK, right - 3, right - 1.5, line);
    place(IDCANCEL, right - 1.5, right, line);
}

void CVantrelSplitCollectionDlg::ShowControl(int id, bool show)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CVantrelSplitCollectionDlg::SetLabel(int id, const char* text)
{
    if (CWnd* control = GetDlgItem(id))
        control->SetWindowText(text);
}

void CVantrelSplitCollectionDlg::SyncRadioGroups()
{
    CVantrelDlg::SyncRadioGroups();
    const bool series = GetSplitMode() == 1;
    // A trace is always given by time.
    const bool byTime = !IsJobWait() || m_bByTime;
    if (IsJobWait())
        SetLabel(IDC_SPLIT_BY_TIME, m_bByTime ? "Select interval range" : "Select time range");
    if (series)
        SetLabel(IDC_SPLIT_START_LABEL, byTime ? "Minutes:" : "Intervals:");
    else
    {
        SetLabel(IDC_SPLIT_START_LABEL, byTime ? "Start time:" : "Start interval:");
        SetLabel(IDC_SPLIT_END_LABEL, byTime ? "End time:" : "End interval:");
    }
    ShowControl(IDC_SPLIT_END_LABEL, !series);
    ShowControl(IDC_SPLIT_START, series || !byTime);
    ShowControl(IDC_SPLIT_END, !series && !byTime);
    ShowControl(IDC_SPLIT_START_PICKER, !series && byTime);
    ShowControl(IDC_SPLIT_END_PICKER, !series && byTime);
    UpdateData(FALSE);
}

void CVantrelSplitCollectionDlg::OnRange()
{
    m_nRadioSel[0] = 0;
    SyncRadioGroups();
}

void CVantrelSplitCollectionDlg::OnSeries()
{
    m_nRadioSel[0] = 1;
    SyncRadioGroups();
}

void CVantrelSplitCollectionDlg::OnByTime()
{
    SyncRadioGroups();
}

void CVantrelSplitCollectionDlg::Refuse(const CString& text, const CString& heading, int control)
{
    ShowMessageBox(GetSafeHwnd(), text, MB_OK, heading, 1, control, TRUE);
}

void CVantrelSplitCollectionDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    if (m_iRunInBatch)
    {
        CVantrelAppWndLink* app = GetAppWnd();
        // A quiet test: the refusal below says what is wrong.
        if (!app || !app->IsFTPConnectionAvailable(m_strSystemName, 1))
        {
            Refuse(kNoTransferText, "Unable to establish FTP connection", IDC_SPLIT_BATCH);
            return;
        }
    }
    TrimUpper(m_strTargetLibrary);
    TrimUpper(m_strNewCollection);
    if (m_strTargetLibrary.GetLength() > kLibraryLength || !IsValidObjectName(m_strTargetLibrary, false))
    {
        Refuse(kBadLibraryText, "Invalid library name", IDC_SPLIT_TARGET);
        return;
    }
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !CreateLibrary_CRTLIB(session, m_strTargetLibrary, "1", TRUE, this))
        return;
    CSplitAnswer answer;
    answer.bJobWait = IsJobWait();
    answer.iMode = GetSplitMode();
    answer.bByTime = m_bByTime != FALSE;
    answer.strNewCollection = m_strNewCollection;
    answer.strStartInterval = m_strStartInterval;
    answer.strEndInterval = m_strEndInterval;
    answer.strMinInterval = m_strMinInterval;
    answer.strMaxInterval = m_strMaxInterval;
    answer.strTotal = m_strTotal;
    answer.dLengthMinutes = TimestampDiffMicrosecondsRaw(m_strFirstTime, m_strLastTime) / kMicrosecondsPerMinute;
    if (answer.iMode == 0)
    {
        m_strRangeStart = FormatHostTimestamp(m_tmStart, true, true);
        ReplaceText(m_strRangeStart, ".000000", m_strStartMicros);
        m_strRangeEnd = FormatHostTimestamp(m_tmEnd, true, true);
        ReplaceText(m_strRangeEnd, ".000000", m_strEndMicros);
    }
    const CSplitRefusal refusal = CheckSplitAnswer(answer);
    if (refusal.IsRefused())
    {
        const int fields[] = {IDC_SPLIT_NAME, IDC_SPLIT_START, IDC_SPLIT_END};
        Refuse(refusal.strText, refusal.strHeading, fields[refusal.iField]);
        return;
    }
    m_strStartInterval = answer.strStartInterval;
    if (IsJobWait() && answer.iMode == 0 && m_bByTime)
    {
        CString end = FormatHostTimestamp(m_tmEnd, true, true);
        ReplaceText(end, ".000000", ".999999");
        CString first;
        CString last;
        ReadCollectionRow("select MIN(INTERVAL) AS MININT, MAX(INTERVAL) AS MAXINT FROM "
                          "QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>> where istarttod >= timestamp('" +
                              FormatHostTimestamp(m_tmStart, true, true) + "') \tand iendtod <= timestamp('" + end +
                              "')",
                          {{"MININT", &first}, {"MAXINT", &last}});
        if (!first.IsEmpty() || !last.IsEmpty())
        {
            m_strStartInterval = first;
            m_strEndInterval = last;
        }
    }
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

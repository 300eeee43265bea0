#include "VantrelJobSummaryTimeDlg.h"

#include "AnalysisPromptLink.h"
#include "AppLog.h"
#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "GridPlacement.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostTimestamps.h"
#include "LibraryFileCombos.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CVantrelJobSummaryTimeDlg, CVantrelDlg)

namespace
{
enum : int
{
    IDC_JST_TEXT = 1770,
    IDC_JST_LIBRARY_LABEL = 3573,
    IDC_JST_LIBRARY = 2833,
    IDC_JST_LIBRARY_NOTE = 3542,
    IDC_JST_FROM_LABEL = 1915,
    IDC_JST_FROM = 2477,
    IDC_JST_TARGET_LABEL = 3669,
    IDC_JST_TARGET = 1235,
    IDC_JST_TO_LABEL = 3402,
    IDC_JST_TO = 2478,
    IDC_JST_OPTION_1333 = 1333,
    IDC_JST_OPTIONS_LABEL = 3759,
    IDC_JST_OPTION_1331 = 1331,
    IDC_JST_USER_TEXT = 4028,
    IDC_JST_OPTION_7109 = 7109,
    IDC_JST_PRECISION_LABEL = 2978,
    IDC_JST_PRECISION = 7357,
};
constexpr std::time_t kSummaryDefaultSpan = 86400;
constexpr int kSummaryLibraryLength = 10;
const char* const kPrecisions[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
} // namespace

BEGIN_MESSAGE_MAP(CVantrelJobSummaryTimeDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_JST_OPTION_7109, OnCheck7109)
END_MESSAGE_MAP()

CVantrelJobSummaryTimeDlg::CVantrelJobSummaryTimeDlg(const CString& system, const CString& library, CWnd* parent,
                                                     int componentType, UINT templateId)
    : CVantrelDlg(templateId, system, parent, FALSE), m_strLibrary(library), m_iComponentType(componentType)
{
    m_strDescription = "Use this function to produce summarized job totals for all collections in the library "
                       "specified based on the time filters provided.  \r\nNote: All collections created within the "
                       "time range specified will be included.  Time is based on QAPMCONF member creation "
                       "timestamp.";
    m_strGenericJobPrecision = CVantrelPreferences::GetString("GenericJobPrecision", "6");
}

CString CVantrelJobSummaryTimeDlg::AnalysisParameters(const CString& release, const CString& outputLibrary,
                                                      const CString& from, const CString& to, const CString& options,
                                                      const CString& userText)
{
    const CString shortRelease = release.GetLength() == 3 ? release.Left(2) : release;
    return "'" + shortRelease + "', '" + outputLibrary + "', '" + from + "', '" + to + "',  ' ', '" + options + "', '" +
           RemoveApostrophes(userText) + "'";
}

void CVantrelJobSummaryTimeDlg::Install()
{
    const std::function<AnalysisPrompter> previous = AnalysisPromptHook().Get();
    AnalysisPromptHook().Set(
        [previous](const AnalysisPromptRequest& request, CString& start, CString& end, AnalysisPromptResult& result)
        {
            if (request.routine != kRoutine)
                return previous ? previous(request, start, end, result) : TRUE;
            // The first collection names the library; an entry of 23 characters or more is
            // library, collection and release.
            CString library;
            if (!request.entries.empty() && request.entries.front().GetLength() >= 23)
                library = request.entries.front().Left(10).Trim();
            CVantrelJobSummaryTimeDlg dialog(request.system, library, CWnd::FromHandle(request.owner),
                                             request.componentType);
            dialog.SetTimeRange(start, end);
            VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CStoredProcedureMgr::GetDefaultParmList");
            if (dialog.DoModal() != IDOK)
                return FALSE;
            result.handled = true;
            result.parmList =
                AnalysisParameters(request.release, dialog.GetTargetLibrary(), dialog.m_strFromTimestamp,
                                   dialog.m_strToTimestamp, dialog.GetOptionsText(), dialog.m_strUserText);
            return TRUE;
        });
}

void CVantrelJobSummaryTimeDlg::SetTimeRange(const CString& from, const CString& to)
{
    m_strFromText = from;
    m_strToText = to;
}

CString CVantrelJobSummaryTimeDlg::GetOptionsText() const
{
    return CString::Formatted("1%d1%d%d", m_iCheck1331 ? 1 : 0, m_iCheck1333 ? 1 : 0, m_iCheck7109 ? 1 : 0) +
           PadLeftZeros(m_strGenericJobPrecision, 2);
}

void CVantrelJobSummaryTimeDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JST_LIBRARY, m_cbLibraries);
    DDX_Control(pDX, IDC_JST_TARGET, m_cbTargetLibraries);
    DDX_Control(pDX, IDC_JST_PRECISION, m_cbPrecision);
    DDX_Text(pDX, IDC_JST_TEXT, m_strDescription);
    DDX_DateTimeCtrl(pDX, IDC_JST_FROM, m_timeFrom);
    DDX_DateTimeCtrl(pDX, IDC_JST_TO, m_timeTo);
    DDX_Text(pDX, IDC_JST_USER_TEXT, m_strUserText);
    DDX_Check(pDX, IDC_JST_OPTION_1331, m_iCheck1331);
    DDX_Check(pDX, IDC_JST_OPTION_1333, m_iCheck1333);
    DDX_Check(pDX, IDC_JST_OPTION_7109, m_iCheck7109);
    DDX_CBString(pDX, IDC_JST_PRECISION, m_strGenericJobPrecision);
}

BOOL CVantrelJobSummaryTimeDlg::OnInitDialog()
{
    SetSmallIcon(kIcon);
    SetTitleWithSystem(CString());
    CVantrelDlg::OnInitDialog();
    m_strCollectionFile = m_iComponentType == kSystemCollections ? "QAPMCONF" : "QAPYVKRUNI";
    for (const char* precision : kPrecisions)
        m_cbPrecision.AddString(precision);
    if (GetRPCConnection())
    {
        FillLibrariesWithFileCombo(m_strSystemName, m_strCollectionFile, this, {&m_cbLibraries, &m_cbTargetLibraries});
        SelectEntryNoCase(m_cbTargetLibraries, m_strLibrary);
        for (int i = 0; i < m_cbLibraries.GetCount(); ++i)
        {
            CString entry;
            m_cbLibraries.GetLBText(i, entry);
            if (entry == m_strLibrary)
                m_cbLibraries.SetCurSel(i);
        }
        m_timeFrom = ParseTimestampText(m_strFromText);
        if (!m_strToText.IsEmpty())
            m_timeTo = ParseTimestampText(m_strToText);
        else
        {
            m_strToText = m_strFromText;
            m_timeTo = m_timeFrom + kSummaryDefaultSpan;
        }
        for (int id : {IDC_JST_FROM, IDC_JST_TO})
            if (auto* picker = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(id)))
                picker->SetFormat("yyy-MM-dd-HH.mm.ss");
    }
    UpdateData(FALSE);
    UpdateData(TRUE);
    EnablePrecision();
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelJobSummaryTimeDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 10;
    m_grid.m_dColumns = 9;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double first, double last, double row, double height = 1)
    { PlaceInColumns(*this, id, first, last, r + row, bFirstPass, height); };
    place(IDC_JST_TEXT, 0, 9, 0, 2);
    place(IDC_JST_LIBRARY_LABEL, 0, 2, 2);
    place(IDC_JST_LIBRARY, 2, 5, 2);
    place(IDC_JST_LIBRARY_NOTE, 5, 9, 2);
    place(IDC_JST_FROM_LABEL, 0, 2, 3);
    place(IDC_JST_FROM, 2, 5, 3);
    place(IDC_JST_TARGET_LABEL, 5, 7, 3);
    place(IDC_JST_TARGET, 7, 9, 3);
    place(IDC_JST_TO_LABEL, 0, 2, 4);
    place(IDC_JST_TO, 2, 5, 4);
    place(IDC_JST_OPTION_1333, 5, 9, 4);
    place(IDC_JST_OPTIONS_LABEL, 0, 2, 5);
    place(IDC_JST_OPTION_1331, 2, 9, 5);
    place(IDC_JST_USER_TEXT, 0, 5, 6, 3);
    place(IDC_JST_OPTION_7109, 5, 9, 6);
    place(IDC_JST_PRECISION_LABEL, 5, 7, 7);
    place(IDC_JST_PRECISION, 7, 9, 7);
    place(IDOK, 5, 7, 9);
    place(IDCANCEL, 7, 9, 9);
}

void CVantrelJobSummaryTimeDlg::EnablePrecision()
{
    for (int id : {IDC_JST_PRECISION_LABEL, IDC_JST_PRECISION})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(m_iCheck7109 == 1);
}

void CVantrelJobSummaryTimeDlg::OnCheck7109()
{
    UpdateData(TRUE);
    EnablePrecision();
}

void CVantrelJobSummaryTimeDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return;
    m_strFromTimestamp = FormatHostTimestamp(m_timeFrom, true, true);
    m_strToTimestamp = FormatHostTimestamp(m_timeTo, true, true);
    ReplaceText(m_strToTimestamp, ".000000", ".999999");
    const int selected = m_cbTargetLibraries.GetCurSel();
    if (selected >= 0)
        m_cbTargetLibraries.GetLBText(selected, m_strTargetLibrary);
    else
        m_cbTargetLibraries.GetWindowText(m_strTargetLibrary);
    m_strTargetLibrary.Trim();
    m_strTargetLibrary.MakeUpper();
    if (m_strTargetLibrary.GetLength() > kSummaryLibraryLength || !IsValidObjectName(m_strTargetLibrary, false))
    {
        SetError("The library name " + m_strTargetLibrary + " is not valid.", 0, IDC_JST_TARGET, 0, FALSE, FALSE);
        return;
    }
    if (!CreateLibrary_CRTLIB(session, m_strTargetLibrary, "1", TRUE, this))
        return;
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

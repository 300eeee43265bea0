#include "VantrelUpdateHistoryPage.h"

#include "AppLog.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "UpdateHistoryIds.h"
#include "VantrelClipboard.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "Workstation.h"

#include "CDataExchange.h"
#include "ClipboardFormats.h"

IMPLEMENT_DYNAMIC(CVantrelUpdateHistoryPage, CAppPropertyPage)

BEGIN_MESSAGE_MAP(CVantrelUpdateHistoryPage, CAppPropertyPage)
ON_BN_CLICKED(IDC_UPDATE_HISTORY_OLDER, OnIncludeOlder)
ON_BN_CLICKED(IDC_UPDATE_HISTORY_FIND, OnFind)
ON_BN_CLICKED(IDC_UPDATE_HISTORY_COPY, OnCopyBuilds)
END_MESSAGE_MAP()

namespace
{
const char* const kUpdateHistorySource = "LOCAL_VANTREL_UI";
const char* const kUpdateHistoryColumns = "SELECT BUILD, [DESC] AS DESCRIPTION, COMPONENT, MODIFIEDDATE, TYPE ";
// Local catalogues are data-source kind 5: nothing is parameterised for a host.
constexpr int kUpdateHistoryLocalKind = 5;
constexpr int kUpdateHistoryRowLimit = 10000;
constexpr int kUpdateHistoryDateLength = 10;
} // namespace

CVantrelUpdateHistoryPage::CVantrelUpdateHistoryPage()
    : CAppPropertyPage(nullptr, IDD_UPDATE_HISTORY, CString(), "CVantrelUpdateHistoryPage", "Halvos")
{
}

CVantrelUpdateHistoryPage::~CVantrelUpdateHistoryPage()
{
    DeleteQuery();
}

void CVantrelUpdateHistoryPage::DeleteQuery()
{
    // The manager refers to the definition: it goes first.
    delete m_pHistoryManager;
    m_pHistoryManager = nullptr;
    delete m_pHistoryDefinition;
    m_pHistoryDefinition = nullptr;
}

void CVantrelUpdateHistoryPage::ReleaseData()
{
    DeleteQuery();
    CAppPropertyPage::ReleaseData();
}

void CVantrelUpdateHistoryPage::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, static_cast<int>(IDC_UPDATE_HISTORY_HIDE), m_bDoNotShowAgain);
    DDX_Check(pDX, static_cast<int>(IDC_UPDATE_HISTORY_OLDER), m_bIncludeOlder);
    DDX_Text(pDX, static_cast<int>(IDC_UPDATE_HISTORY_COUNT), m_strCount);
}

CString CVantrelUpdateHistoryPage::FormatEntry(const CString& strDescription, const CString& strBuild,
                                               CString strModified, const CString& strComponent,
                                               const CString& strType)
{
    if (strModified.GetLength() > kUpdateHistoryDateLength)
        strModified = strModified.Left(kUpdateHistoryDateLength);
    CString entry = strModified + " " + strBuild + " - " + strComponent + " - " + strType;
    if (strDescription.Left(1) != "\r")
        entry += "\r\n";
    return entry + strDescription + "\r\n\r\n";
}

int CVantrelUpdateHistoryPage::FindBuildHeading(const CString& strHistory, const CString& strBuild)
{
    if (strBuild.IsEmpty())
        return -1;
    const CString marker = " " + strBuild + " - ";
    for (int found = strHistory.Find(marker); found >= 0; found = strHistory.Find(marker, found + 1))
    {
        const int lineStart = found - kUpdateHistoryDateLength;
        if (lineStart == 0 || (lineStart > 0 && strHistory[lineStart - 1] == '\n'))
            return found + 1;
    }
    return -1;
}

BOOL CVantrelUpdateHistoryPage::LoadHistory()
{
    CString sql = CString(kUpdateHistoryColumns) + "FROM HISTORY ";
    if (m_bIncludeOlder)
        sql += CString("UNION ALL ") + kUpdateHistoryColumns + "FROM HISTORY_COMPLETE ";
    // One sort over both tables: the database refuses ORDER BY inside an operand.
    sql += "ORDER BY 1 DESC, 4 DESC ";
    DeleteQuery();
    m_pHistoryDefinition = new CVantrelQueryDefinition(kUpdateHistorySource, CString(), CString(), CString());
    m_pHistoryDefinition->SetSQL(sql);
    m_pHistoryManager = new CODBCDataManager(m_pHistoryDefinition, this, FALSE, kUpdateHistoryLocalKind, CString(),
                                             FALSE, FALSE, nullptr, nullptr, FALSE);
    BOOL loaded = m_pHistoryManager->RetrieveAllRecordsIntoCache(FALSE, kUpdateHistoryRowLimit, FALSE, FALSE, FALSE, -1);
    if (loaded)
    {
        const int description = m_pHistoryManager->FindColumn("DESCRIPTION");
        const int build = m_pHistoryManager->FindColumn("BUILD");
        const int modified = m_pHistoryManager->FindColumn("MODIFIEDDATE");
        const int component = m_pHistoryManager->FindColumn("COMPONENT");
        const int type = m_pHistoryManager->FindColumn("TYPE");
        loaded = description >= 0 && build >= 0 && modified >= 0 && component >= 0 && type >= 0;
        if (loaded)
        {
            CString text;
            for (const auto& [row, cells] : m_pHistoryManager->m_mapRowCache)
            {
                const std::vector<CString> values = cells.Cells();
                const auto cell = [&values](int column)
                { return column < static_cast<int>(values.size()) ? values[column] : CString(); };
                text += FormatEntry(cell(description), cell(build), cell(modified), cell(component), cell(type));
            }
            m_strHistory = text;
            if (m_wndHistory.GetSafeHwnd())
                m_wndHistory.SetWindowText(m_strHistory.GetString());
        }
    }
    m_pHistoryManager->CloseCursor();
    DeleteQuery();
    return loaded;
}

BOOL CVantrelUpdateHistoryPage::OnInitDialog()
{
    m_wndHistory.SubclassDlgItem(IDC_UPDATE_HISTORY_TEXT, this);
    CAppPropertyPage::OnInitDialog();
    SetSmallIcon(IDI_UPDATE_HISTORY_PAGE);
    if (CVantrelPreferences::GetInt("ShowUpdateHistory", 1) == 0)
    {
        CPropertyPage::OnCancel();
        return FALSE;
    }
    LoadHistory();
    AddToolTip(IDC_UPDATE_HISTORY_OLDER, "Check to include updates from 2021 and older.", 0);
    const CString copyTip = "Use this to copy the most recent N updates to the clipboard.";
    AddToolTip(IDC_UPDATE_HISTORY_COPY, copyTip, 0);
    AddToolTip(IDC_UPDATE_HISTORY_COUNT, copyTip, IDC_UPDATE_HISTORY_COPY);
    AddToolTip(IDC_UPDATE_HISTORY_COUNT_LABEL, copyTip, IDC_UPDATE_HISTORY_COPY);
    AddToolTip(IDC_UPDATE_HISTORY_HIDE,
               "Check this box to not show this again.  To change this later, see Preferences -> Misc. -> Display "
               "update history.",
               0);
    AddToolTip(IDC_UPDATE_HISTORY_FIND, "Shows the Find pane for searching the update history.", 0);
    if (CVantrelPreferences::GetInt("OverrideFont", 0) != 0)
        if (CVantrelFont* font = CVantrelPreferences::GetFont())
            m_wndHistory.SetFont(font, FALSE);
    if (IsInternalMode())
        for (UINT id : {IDC_UPDATE_HISTORY_COPY, IDC_UPDATE_HISTORY_COUNT, IDC_UPDATE_HISTORY_COUNT_LABEL})
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->ShowWindow(SW_SHOW);
    m_wndHistory.SetReadOnlyLook(TRUE);
    UpdateData(FALSE);
    return TRUE;
}

void CVantrelUpdateHistoryPage::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dColumns = 8;
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    const double fraction = m_grid.m_dRowFraction;
    const auto place = [&](UINT id, double left, double right, double line)
    {
        if (GetDlgItem(static_cast<int>(id)))
            PlaceControl(static_cast<int>(id), left, (row + line) * fraction, right, (row + line + 1) * fraction,
                         bFirstPass, row + line);
    };
    place(IDC_UPDATE_HISTORY_OLDER, 0, Break(1), 0);
    place(IDC_UPDATE_HISTORY_COPY, Break(2), Break(3), 0);
    place(IDC_UPDATE_HISTORY_COUNT, Break(3), Break(4), 0);
    place(IDC_UPDATE_HISTORY_COUNT_LABEL, Break(4), Break(5), 0);
    place(IDC_UPDATE_HISTORY_HIDE, 0, Break(1), 1);
    place(IDC_UPDATE_HISTORY_FIND, Break(2), Break(3), 1);
    if (GetDlgItem(static_cast<int>(IDC_UPDATE_HISTORY_TEXT)))
        PlaceControl(IDC_UPDATE_HISTORY_TEXT, 0, (row + 2) * fraction, 1, 1, bFirstPass, row + 2, &m_wndHistory);
    m_dCurrentRow = row + 3;
}

void CVantrelUpdateHistoryPage::OnIncludeOlder()
{
    UpdateData(TRUE);
    LoadHistory();
}

void CVantrelUpdateHistoryPage::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    CVantrelPreferences::SetInt("ShowUpdateHistory", m_bDoNotShowAgain ? 0 : 1, TRUE);
    CAppPropertyPage::OnOK();
}

void CVantrelUpdateHistoryPage::CopyRecentBuilds()
{
    UpdateData(TRUE);
    CString countText = m_strCount;
    countText.Trim();
    bool number = !countText.IsEmpty() && countText.GetLength() <= 9;
    for (int i = 0; number && i < countText.GetLength(); ++i)
        number = countText[i].isDigit();
    const int count = number ? countText.Q().toInt() : 0;
    if (count < 1 || count > kMostBuilds)
    {
        SetError(kRangeText, 0, IDC_UPDATE_HISTORY_COUNT, 0, TRUE, TRUE);
        return;
    }
    const CString client = GetClientBuild();
    bool digits = client.GetLength() == 6 && client.Left(1) == "C";
    for (int i = 1; digits && i < 6; ++i)
        digits = client[i].isDigit();
    if (!digits)
    {
        SetError("Unable to determine current build number", 0, 0, 0, TRUE, TRUE);
        return;
    }
    const int target = client.Mid(1).Q().toInt() - count;
    const CString targetBuild = "C" + PadLeftZeros(CString::Formatted("%d", target), 5);
    const int position = target >= 0 ? FindBuildHeading(m_strHistory, targetBuild) : -1;
    // The first entry's heading starts at 0: the build stands at 11 at the earliest.
    if (position < kUpdateHistoryDateLength + 2)
    {
        SetError(kRangeText, 0, IDC_UPDATE_HISTORY_COUNT, 0, TRUE, TRUE);
        return;
    }
    CopyTextToClipboard(GetSafeHwnd(), m_strHistory.Left(position - kUpdateHistoryDateLength - 1), CF_TEXT);
}

void CVantrelUpdateHistoryPage::AppendReportHTML(CString& strHTML)
{
    const bool cut = m_strHistory.GetLength() > kReportLimit;
    CString text = cut ? m_strHistory.Left(kReportLimit) : m_strHistory;
    // The records are text: nothing in them becomes markup.
    text.Replace("\r\n", "\n");
    ConvertHtmlEntities(text, true);
    text.Replace("\n", "<BR>");
    strHTML += text;
    if (cut)
        strHTML += "<BR>";
}

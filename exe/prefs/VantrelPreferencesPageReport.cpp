#include "VantrelPreferencesPageReport.h"

#include "AppPropertySheet.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CoreMessages.h"
#include "HostApi.h"
#include "HostNames.h"
#include "LocalFileHelpers.h"
#include "NumberText.h"
#include "PreferencesIds.h"
#include "ProcessRights.h"
#include "TextHelpers.h"
#include "TimeRangeGroupNames.h"
#include "VantrelClipboard.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include <cstdlib>
#include <utility>

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageReport, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageReport, CVantrelPreferencesPage)
ON_BN_CLICKED(kBrowseReportDir, OnBrowseReportDir)
ON_BN_CLICKED(kEmptyReportDir, OnRemoveReportFiles)
ON_BN_CLICKED(kPDF, OnOutputBox)
ON_BN_CLICKED(kEmail, OnOutputBox)
END_MESSAGE_MAP()

namespace
{
constexpr int kMostSituationsPerBar = 5;

struct Tip
{
    int control;
    int label;
    const char* text;
};

constexpr Tip kTips[] = {
    {kReportDir, kReportDirLabel, "This is the directory where Vantrel reports will be created."},
    {kIFSDir, kIFSDirLabel,
     "This is the directory where Vantrel reports are copied to on the Halvos.  This requires a working FTP "
     "connection."},
    {kPDF, 0, "This shows the report as a PDF instead of as an HTML file."},
    {kEmail, 0,
     "This automatically emails a PDF file of the report using Outlook.  See the Update history for more "
     "information on required setup."},
    {kPages, kPagesLabel, "This is the max number of pages of each graph or table to capture."},
    {kDebug, 0, "If checked, this option will only show reports that failed with an SQL error."},
    {kDebug2, 0,
     "If checked, this option will only show Detail reports in the report generator window (category DTL).  This "
     "also changes the collection menu so is only meant for temporary use."},
    {kTimeGrouping, kTimeGroupingLabel,
     "This option controls the default time grouping to use when opening graphs that show data over time."},
    {kBarsVert, kBarsVertLabel, "The maximum bars per page to show for vertical bar graphs."},
    {kBarsHorz, kBarsHorzLabel, "The maximum bars per page to show for horizontal bar graphs."},
    {kAlwaysShowLegend, 0, "If checked the graph legend will be visible when the graph is opened."},
    {kLegendPct, kLegendPctLabel,
     "This value represents the percentage of the graph window that the legend will occupy horizontally."},
    {kHatchings, 0,
     "If checked, various shapes or lines will be drawn into graph bars instead of using solid colors.  Helps if "
     "colorblind."},
    {kSituations, 0,
     "If checked, Situations will be displayed on graph backgrounds.  Run the Collection Summary and Situtional "
     "Analysis analyses to enable."},
    {kContrastSituations, 0,
     "If checked, Situations will be displayed on the graph as the opposite of the Y1 setting for patterns.  If "
     "patterns are in use, then solid background colors are used for situations."},
    {kSituationsPerBar, kSituationsPerBarLabel, "The is the maximum number of situations to draw per bar."},
    {kEachASP, 0,
     "If checked, 1 graph will be captured for each ASP found in the data.  If unchecked then only ASP 1 will be "
     "captured."},
    {kRepeat, kRepeatLabel,
     "This value is used if you wish to run the same report multiple times.  This is mostly intended for KVD use "
     "and testing of SQL."},
    {kMultiplesIndividually, 0,
     "If checked and if selecting multiple collections before running the Generate Reports this option will cause "
     "the graphs to be created once for each collection rather than combining the data into a single graph."},
    {kGraphLvl2, 0,
     "If checked then the 1st default drill-down will be taken and also captured.   This is typically a rankings "
     "chart for the 1st time interval shown.  However if initial graph is a rankings, then this will be a selected "
     "over time chart instead."},
    {kGraphLvl3, 0,
     "If checked then the 1st default drill-down from the level 2 graph (typically a rankings) will be taken and "
     "also captured.  This is typically a selection over time graph but not always."},
    {kBrowseReportDir, 0, "Select the desired report directory on the PC."},
    {kEmptyReportDir, 0, "Removes all files from the report directory on the PC."},
};

// A decimal number as the page reads one: leading digits, 0 for none.
int DecimalValue(const CString& text)
{
    return std::atoi(text.GetString());
}

bool WithinReportRange(int value, int least, int most)
{
    return value >= least && value <= most;
}
} // namespace

CVantrelPreferencesPageReport::CVantrelPreferencesPageReport()
    : CVantrelPreferencesPage(kReportTemplate, "CVantrelPreferencesPageReport")
{
    // The folder as this machine names it, also for the default kept in its Windows form.
    m_strReportDir =
        CVantrelPaths::MapWindowsPath(CVantrelPreferences::GetString("RGReportDir", "C:\\Vantrel\\reports"));
    m_strIFSDir = CVantrelPreferences::GetString("RGIFSDir", "/QKVD/UserData/Vantrel/reports");
    m_iUpload = CVantrelPreferences::GetInt("RGUpload", 0);
    m_iPDF = CVantrelPreferences::GetInt("RGPDF", 1);
    m_iEmail = CVantrelPreferences::GetInt("RGEmail", 0);
    m_strEmailAddress = CVantrelPreferences::GetString("RGEmailAddress", CString());
    m_strPages = CVantrelPreferences::GetString("RGPages", "1");
    m_iDebug = CVantrelPreferences::GetInt("RGDebug", 0);
    m_iDebug2 = CVantrelPreferences::GetInt("RGDebug2", 0);
    m_iTimeRangeGroupBy = CVantrelPreferences::GetInt("RGVKTimeRangeGroupBy", 9);
    m_strBarsPerPageVert = CVantrelPreferences::GetString("RGBarsPerPageVert", "300");
    m_strBarsPerPageHorz = CVantrelPreferences::GetString("RGBarsPerPageHorz", "20");
    m_iUseHatchings = CVantrelPreferences::GetInt("RGUseHatchings", 0);
    m_iSituationsMode = CVantrelPreferences::GetInt("RGSituationsMode", 0);
    m_iContrastSituations = CVantrelPreferences::GetInt("RGContrastSituations", 0);
    m_iSituationsPerBar = CVantrelPreferences::GetInt("RGSituationsPerBar", 1);
    m_iAlwaysShowLegend = CVantrelPreferences::GetInt("RGAlwaysShowLegend", 1);
    m_strDefaultLegendPct = IntToString(CVantrelPreferences::GetInt("RGDefaultLegendPct", 30));
    m_iEachASP = CVantrelPreferences::GetInt("RGEachASP", 0);
    m_strRepeat = CVantrelPreferences::GetString("RGRepeat", "1");
    m_iGraphMultiplesIndividually = CVantrelPreferences::GetInt("RGGraphMultiplesIndividually", 0);
    m_iGraphLvl2 = CVantrelPreferences::GetInt("RGGraphLvl2", 0);
    m_iGraphLvl3 = CVantrelPreferences::GetInt("RGGraphLvl3", 0);
}

UINT CVantrelPreferencesPageReport::GetTemplateID() const
{
    return kReportTemplate;
}

void CVantrelPreferencesPageReport::DoDataExchange(CDataExchange* pDX)
{
    CVantrelPreferencesPage::DoDataExchange(pDX);
    DDX_Control(pDX, kTimeGrouping, m_wndTimeGrouping);
    DDX_Control(pDX, kSituationsPerBar, m_wndSituationsPerBar);
    DDX_Text(pDX, kReportDir, m_strReportDir);
    DDX_Text(pDX, kIFSDir, m_strIFSDir);
    DDX_Check(pDX, kUpload, m_iUpload);
    DDX_Check(pDX, kPDF, m_iPDF);
    DDX_Check(pDX, kEmail, m_iEmail);
    DDX_Text(pDX, kEmailAddress, m_strEmailAddress);
    DDX_Text(pDX, kPages, m_strPages);
    DDX_Check(pDX, kDebug, m_iDebug);
    DDX_Check(pDX, kDebug2, m_iDebug2);
    DDX_CBIndex(pDX, kTimeGrouping, m_iTimeRangeGroupBy);
    DDX_Check(pDX, kEachASP, m_iEachASP);
    DDX_Check(pDX, kHatchings, m_iUseHatchings);
    DDX_Check(pDX, kSituations, m_iSituationsMode);
    DDX_Check(pDX, kContrastSituations, m_iContrastSituations);
    CString perBar = IntToString(m_iSituationsPerBar);
    DDX_CBStringExact(pDX, kSituationsPerBar, perBar);
    if (pDX->m_bSaveAndValidate)
        m_iSituationsPerBar = DecimalValue(perBar);
    DDX_Text(pDX, kBarsVert, m_strBarsPerPageVert);
    DDX_Text(pDX, kBarsHorz, m_strBarsPerPageHorz);
    DDX_Check(pDX, kAlwaysShowLegend, m_iAlwaysShowLegend);
    DDX_Text(pDX, kLegendPct, m_strDefaultLegendPct);
    DDX_Text(pDX, kRepeat, m_strRepeat);
    DDX_Check(pDX, kMultiplesIndividually, m_iGraphMultiplesIndividually);
    DDX_Check(pDX, kGraphLvl2, m_iGraphLvl2);
    DDX_Check(pDX, kGraphLvl3, m_iGraphLvl3);
}

BOOL CVantrelPreferencesPageReport::OnInitDialog()
{
    CVantrelPreferencesPage::OnInitDialog();
    for (const auto& [id, length] : {std::pair{kBarsVert, 4}, {kBarsHorz, 3}, {kLegendPct, 2}})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
            edit->LimitText(length);
    UpdateData(FALSE);
    m_wndTimeGrouping.ResetContent();
    for (int grouping = 0; grouping < kTimeRangeGroupCount; ++grouping)
        m_wndTimeGrouping.AddString(GetTimeRangeGroupName(grouping).GetString());
    m_wndTimeGrouping.SetCurSel(m_iTimeRangeGroupBy);
    m_wndSituationsPerBar.ResetContent();
    for (int count = 1; count <= kMostSituationsPerBar; ++count)
        m_wndSituationsPerBar.AddString(IntToString(count).GetString());
    if (IsInternalMode())
    {
        ShowControl(kDebug, true);
        ShowControl(kDebug2, true);
    }
    if (!CanScheduleAndPrintPdf())
    {
        // Mail goes with the PDF, which may need rights the workbench lacks.
        m_iEmail = 0;
        ShowControl(kEmail, false);
        ShowControl(kEmailAddress, false);
    }
    for (const Tip& tip : kTips)
    {
        AddToolTip(tip.control, tip.text, 0);
        if (tip.label)
            AddToolTip(tip.label, tip.text, 0);
    }
    UpdateData(FALSE);
    UpdateData(TRUE);
    // These follow the situations box as the page opens, not its later clicks.
    ShowControl(kContrastSituations, m_iSituationsMode != 0);
    UpdateData(TRUE);
    ShowControl(kSituationsPerBarLabel, m_iSituationsMode != 0);
    ShowControl(kSituationsPerBar, m_iSituationsMode != 0);
    RefreshControlStates();
    return TRUE;
}

void CVantrelPreferencesPageReport::RefreshControlStates()
{
    UpdateData(TRUE);
    ShowControl(kEmail, m_iPDF != 0);
    ShowControl(kEmailAddress, m_iPDF != 0 && m_iEmail != 0);
}

void CVantrelPreferencesPageReport::OnOutputBox()
{
    RefreshControlStates();
}

BOOL CVantrelPreferencesPageReport::Refuse(int control, const CString& text, UINT type, bool errorLine)
{
    if (CAppPropertySheet* sheet = GetPropertySheet())
        sheet->SetActivePage(this);
    if (CWnd* field = GetDlgItem(control))
        field->SetFocus();
    if (errorLine)
        SetError(text, 0, 0, 0, FALSE, FALSE);
    else
        ShowMessageBox(GetSafeHwnd(), text, type, CString(), 0, 0, TRUE);
    return FALSE;
}

BOOL CVantrelPreferencesPageReport::SaveChanges()
{
    if (!GetPropertySheet() || !m_bInitialized || !GetSafeHwnd())
        return TRUE;
    UpdateData(TRUE);
    m_strReportDir.TrimRight();
    m_strIFSDir.TrimRight();
    m_strPages.TrimRight();
    if (m_strReportDir.IsEmpty())
        return Refuse(kReportDir, "The report directory is not valid.", MB_OK, true);
    if (m_strIFSDir.IsEmpty())
        return Refuse(kIFSDir, "The IFS directory is not valid.", MB_OK, true);
    const CString folder = CVantrelPaths::MapWindowsPath(m_strReportDir);
    if (!CVantrelPaths::EnsureFolder(folder))
        return Refuse(kReportDir,
                      "The directory specified for the Report Generator cannot be used.\r\n\r\nThe folder " + folder +
                          " could not be created.",
                      MB_OK, false);
    if (!WithinReportRange(DecimalValue(m_strPages), 1, 50))
        return Refuse(kPages, "The pages to capture value must be between 1 and 50.", MB_OK, false);
    if (!WithinReportRange(TextToInt(m_strBarsPerPageVert), 1, 5000))
        return Refuse(kBarsVert, "The vertical bars per page value is not correct.  Enter a number between 1 and 5000.",
                      MB_OK | MB_ICONINFORMATION, false);
    if (!WithinReportRange(TextToInt(m_strBarsPerPageHorz), 1, 300))
        return Refuse(kBarsHorz,
                      "The horizontal bars per page value is not correct.  Enter a number between 1 and 300.",
                      MB_OK | MB_ICONINFORMATION, false);
    if (!WithinReportRange(DecimalValue(m_strDefaultLegendPct), 0, 50))
        return Refuse(kLegendPct, "The default legend percent shown is not valid.", MB_OK | MB_ICONINFORMATION, false);
    if (!WithinReportRange(DecimalValue(m_strRepeat), 1, 9999))
        return Refuse(kRepeat, "The repeat option value must be between 1 and 9999.", MB_OK | MB_ICONINFORMATION,
                      false);
    CVantrelPreferences::SetString("RGReportDir", m_strReportDir, TRUE);
    CVantrelPreferences::SetString("RGIFSDir", m_strIFSDir, TRUE);
    CVantrelPreferences::SetInt("RGUpload", m_iUpload, TRUE);
    CVantrelPreferences::SetInt("RGPDF", m_iPDF, TRUE);
    CVantrelPreferences::SetInt("RGEmail", m_iEmail, TRUE);
    CVantrelPreferences::SetString("RGEmailAddress", m_strEmailAddress, TRUE);
    CVantrelPreferences::SetString("RGPages", m_strPages, TRUE);
    CVantrelPreferences::SetInt("RGDebug", m_iDebug, TRUE);
    CVantrelPreferences::SetInt("RGDebug2", m_iDebug2, TRUE);
    CVantrelPreferences::SetInt("RGVKTimeRangeGroupBy", m_iTimeRangeGroupBy, TRUE);
    CVantrelPreferences::SetString("RGBarsPerPageVert", m_strBarsPerPageVert, TRUE);
    CVantrelPreferences::SetString("RGBarsPerPageHorz", m_strBarsPerPageHorz, TRUE);
    CVantrelPreferences::SetInt("RGAlwaysShowLegend", m_iAlwaysShowLegend, TRUE);
    CVantrelPreferences::SetString("RGDefaultLegendPct", m_strDefaultLegendPct, TRUE);
    CVantrelPreferences::SetInt("RGUseHatchings", m_iUseHatchings, TRUE);
    CVantrelPreferences::SetInt("RGSituationsMode", m_iSituationsMode, TRUE);
    CVantrelPreferences::SetInt("RGContrastSituations", m_iContrastSituations, TRUE);
    CVantrelPreferences::SetInt("RGSituationsPerBar", m_iSituationsPerBar, TRUE);
    CVantrelPreferences::SetInt("RGEachASP", m_iEachASP, TRUE);
    CVantrelPreferences::SetString("RGRepeat", m_strRepeat, TRUE);
    CVantrelPreferences::SetInt("RGGraphMultiplesIndividually", m_iGraphMultiplesIndividually, TRUE);
    CVantrelPreferences::SetInt("RGGraphLvl2", m_iGraphLvl2, TRUE);
    CVantrelPreferences::SetInt("RGGraphLvl3", m_iGraphLvl3, TRUE);
    return TRUE;
}

void CVantrelPreferencesPageReport::OnRemoveReportFiles()
{
    UpdateData(TRUE);
    const int answer =
        ShowMessageBox(GetSafeHwnd(), "All files will be removed from directory " + m_strReportDir + ".  Continue?",
                       MB_YESNO, CString(), 0, 0, TRUE);
    if (answer != ID_MESSAGE_BAR_YES)
        return;
    CString folder = m_strReportDir;
    if (folder.Right(1) == "\\")
        folder = folder.Left(folder.GetLength() - 1);
    // "*.*" of Windows names every file; here a name without a dot is a file too.
    CString error;
    DeleteFiles(folder + "\\*", error);
}

void CVantrelPreferencesPageReport::OnBrowseReportDir()
{
    UpdateData(TRUE);
    BrowseForFolder(this, m_strReportDir, "Select Generate Reports output directory on the PC");
    UpdateData(FALSE);
}

PreferencesPageLayout CVantrelPreferencesPageReport::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kReportDirLabel, kReportDir, kBrowseReportDir, kEmptyReportDir},
                   {kIFSDirLabel, kIFSDir, kUpload},
                   {kPDF, kDebug, kDebug2},
                   {kEmail, kEmailAddress},
                   {kPagesLabel, kPages},
                   {kRepeatLabel, kRepeat},
                   {kTimeGroupingLabel, kTimeGrouping},
                   {kBarsVertLabel, kBarsVert, kBarsHorzLabel, kBarsHorz},
                   {kEachASP, kHatchings},
                   {kSituations, kContrastSituations, kSituationsPerBarLabel, kSituationsPerBar},
                   {kAlwaysShowLegend, kLegendPctLabel, kLegendPct},
                   {kGraphLvl2, kGraphLvl3},
                   {kMultiplesIndividually}};
    layout.spans = {{kGraphsGroup, 6, 7}};
    return layout;
}

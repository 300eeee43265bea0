#include "VantrelCreateTableDlg.h"

#include "CDataExchange.h"
#include "GridPlacement.h"
#include "HostApi.h"
#include "HostNames.h"
#include "LibraryBrowseLink.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CVantrelCreateTableDlg, CVantrelDlg)

namespace
{
enum : int
{
    IDC_CRT_HELP = 1770,
    IDC_CRT_TABLE_LABEL = 7350,
    IDC_CRT_TABLE = 2663,
    IDC_CRT_LIBRARY_LABEL = 3556,
    IDC_CRT_LIBRARY = 4178,
    IDC_CRT_BROWSE = 1300,
    IDC_CRT_SHOW = 7196,
};
constexpr const char* kCreateTableLibraryKey = "CVantrelCreateTableDlg_m_strLibraryName";
constexpr const char* kCreateTableShowKey = "CVantrelCreateTableDlg_m_iShowCRTSQL";
constexpr int kTableNameLength = 10;

bool IsTableOrLibraryName(const CString& name)
{
    return name.GetLength() <= kTableNameLength && IsValidObjectName(name, false);
}
} // namespace

BEGIN_MESSAGE_MAP(CVantrelCreateTableDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_CRT_BROWSE, OnBrowseLibraries)
END_MESSAGE_MAP()

CVantrelCreateTableDlg::CVantrelCreateTableDlg(CWnd* parent, const CString& system, const CString& helpText,
                                               const CString& table, const CString& library)
    : CVantrelDlg(kTemplate, system, parent, FALSE), m_strHelpText(helpText), m_strTable(table), m_strLibrary(library)
{
    m_bShowStatement = CVantrelPreferences::GetInt(kCreateTableShowKey, 1) != 0;
    if (m_strTable.IsEmpty())
        m_strTable = MakeTimeBasedObjectName("T", FALSE).Left(kTableNameLength);
    if (m_strHelpText.IsEmpty())
        m_strHelpText = "This option will create an SQL table using the WITH or SELECT statement in the SQL editor.";
    if (m_strLibrary.IsEmpty())
        m_strLibrary = CVantrelPreferences::GetString(kCreateTableLibraryKey, "");
    m_strChosenLibrary = m_strLibrary;
}

CVantrelCreateTableDlg::~CVantrelCreateTableDlg()
{
    // A library the host would refuse is not offered again.
    if (m_strChosenLibrary.IsEmpty() || IsTableOrLibraryName(m_strChosenLibrary))
        CVantrelPreferences::SetString(kCreateTableLibraryKey, m_strChosenLibrary, TRUE);
}

void CVantrelCreateTableDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CRT_HELP, m_strHelpText);
    DDX_Text(pDX, IDC_CRT_TABLE, m_strTable);
    DDX_Text(pDX, IDC_CRT_LIBRARY, m_strLibrary);
    DDX_Check(pDX, IDC_CRT_SHOW, m_bShowStatement);
}

BOOL CVantrelCreateTableDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelCreateTableDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 5;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double first, double last, double row, double height = 1)
    { PlaceInColumns(*this, id, first, last, r + row, bFirstPass, height); };
    place(IDC_CRT_HELP, 0, 6, 0, 2);
    place(IDOK, 6, 8, 0);
    place(IDCANCEL, 6, 8, 1);
    place(IDC_CRT_TABLE_LABEL, 0, 2, 2);
    place(IDC_CRT_TABLE, 2, 6, 2);
    place(IDC_CRT_LIBRARY_LABEL, 0, 2, 3);
    place(IDC_CRT_LIBRARY, 2, 6, 3);
    place(IDC_CRT_BROWSE, 6, 7, 3);
    place(IDC_CRT_SHOW, 0, 8, 4);
}

void CVantrelCreateTableDlg::OnBrowseLibraries()
{
    UpdateData(TRUE);
    m_strLibrary = TrimUpper(m_strLibrary);
    LibraryBrowser browse = GetLibraryBrowser();
    if (!browse)
    {
        SetError("Libraries cannot be browsed here.", 0, 0, 0, FALSE, FALSE);
        return;
    }
    CString chosen;
    if (browse(this, m_strSystemName, m_strLibrary + "*", chosen) != IDOK)
        return;
    m_strLibrary = TrimUpper(chosen);
    m_strChosenLibrary = m_strLibrary;
    UpdateData(FALSE);
}

void CVantrelCreateTableDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    m_strTable = TrimUpper(m_strTable);
    m_strLibrary = TrimUpper(m_strLibrary);
    m_strChosenLibrary = m_strLibrary;
    // The caller puts both names into a CREATE TABLE statement.
    if (!IsTableOrLibraryName(m_strTable))
    {
        SetError("The table name " + m_strTable + " is not valid.", 0, IDC_CRT_TABLE, 0, FALSE, FALSE);
        return;
    }
    if (!IsTableOrLibraryName(m_strLibrary))
    {
        SetError("The library name " + m_strLibrary + " is not valid.", 0, IDC_CRT_LIBRARY, 0, FALSE, FALSE);
        return;
    }
    CVantrelPreferences::SetInt(kCreateTableShowKey, m_bShowStatement ? 1 : 0, TRUE);
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

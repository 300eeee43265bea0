#include "VantrelSearchCollectionsDlg.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "ComponentTypes.h"
#include "FolderLinks.h"
#include "GridPlacement.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "Quoting.h"
#include "ReportCatalog.h"
#include "StoredProcedureMgrLink.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CVantrelSearchCollectionsDlg, CVantrelDlg)

namespace
{
enum : int
{
    IDC_SRCH_HELP = 1770,
    IDC_SRCH_FILTER_LABEL = 2955,
    IDC_SRCH_FILTER = 4177,
    IDC_SRCH_EXAMPLES_LABEL = 2956,
    IDC_SRCH_EXAMPLES = 1717,
    IDC_SRCH_SQL_LABEL = 3787,
    IDC_SRCH_SQL = 7173,
    IDC_SRCH_OUTPUT_LABEL = 2487,
    IDC_SRCH_OUTPUT = 4176,
    IDC_SRCH_DESCRIPTION_LABEL = 3341,
    IDC_SRCH_DESCRIPTION = 4073,
};
constexpr const char* kSearchRoutine = "QZKMSEARCH";
constexpr const char* kDefaultOutputLibrary = "QZKMDATA";
constexpr int kDescriptionLength = 50;
constexpr int kSearchNameLength = 10;

// A library name, or a generic one ending in "*".
bool IsLibraryFilter(const CString& filter)
{
    CString stem = filter;
    if (stem.GetLength() > 1 && stem.Right(1) == "*")
        stem = stem.Left(stem.GetLength() - 1);
    return filter.GetLength() <= kSearchNameLength && IsValidObjectName(stem, false);
}
} // namespace

BEGIN_MESSAGE_MAP(CVantrelSearchCollectionsDlg, CVantrelDlg)
ON_CBN_SELCHANGE(IDC_SRCH_EXAMPLES, OnSelChangeExamples)
END_MESSAGE_MAP()

CVantrelSearchCollectionsDlg::CVantrelSearchCollectionsDlg(const CString& system, int componentType,
                                                           const CString& libraryFilter, CWnd* parent)
    : CVantrelDlg(kTemplate, system, parent, FALSE), m_strLibraryFilter(libraryFilter), m_iComponentType(componentType),
      m_strComponentCode(GetComponentCode(componentType))
{
    m_strOutputLibrary = CVantrelPreferences::GetString(OutputLibraryKey(componentType), kDefaultOutputLibrary);
}

CVantrelSearchCollectionsDlg::~CVantrelSearchCollectionsDlg()
{
    // Only a name the host could take is offered again.
    CString library = m_strOutputLibrary;
    library.Trim();
    library.MakeUpper();
    if (IsHostObjectName(library))
        CVantrelPreferences::SetString(OutputLibraryKey(m_iComponentType), library, TRUE);
}

CString CVantrelSearchCollectionsDlg::OutputLibraryKey(int componentType)
{
    return CString::Formatted("CVantrelSearchCollectionsDlg_m_strOutputLib_%d", componentType);
}

CString CVantrelSearchCollectionsDlg::CollectionFileOf(const CString& componentCode)
{
    if (componentCode == "VK")
        return "QAPYVKRUNI";
    if (componentCode == "QX")
        return "QAPYQXRUNI";
    if (componentCode == "GV")
        return "QAYPERUNI";
    return "QAPMCONF";
}

CString CVantrelSearchCollectionsDlg::BuildParameters(const CString& statement, const CString& outputLibrary,
                                                      const CString& filter, const CString& file,
                                                      const CString& description)
{
    CString text = description.Left(kDescriptionLength);
    text.Remove('\'');
    return SqlLiteral(statement) + ", " + SqlLiteral(outputLibrary) + ", " + SqlLiteral(filter) + ", " +
           SqlLiteral(file) + ", " + SqlLiteral(text);
}

void CVantrelSearchCollectionsDlg::Install()
{
    SearchCollectionsDialogLink().Set(
        [](const CString& system, int componentType, const CString& library, CWnd* parent)
        {
            CVantrelSearchCollectionsDlg dialog(system, componentType, library, parent);
            dialog.DoModal();
        });
}

void CVantrelSearchCollectionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SRCH_EXAMPLES, m_cbExamples);
    DDX_Text(pDX, IDC_SRCH_SQL, m_strSQL);
    DDX_Text(pDX, IDC_SRCH_FILTER, m_strLibraryFilter);
    DDX_Text(pDX, IDC_SRCH_OUTPUT, m_strOutputLibrary);
    DDX_Text(pDX, IDC_SRCH_DESCRIPTION, m_strDescription);
}

BOOL CVantrelSearchCollectionsDlg::OnInitDialog()
{
    SetSmallIcon(kIcon);
    CVantrelDlg::OnInitDialog();
    const std::pair<int, const char*> tips[] = {
        {IDC_SRCH_FILTER, "Use this option to filter the search to only those libraries matching the generic library "
                          "name provided or a specific library name."},
        {IDC_SRCH_EXAMPLES, "These are example SQL statements that can be used to search the collections on your "
                            "system in different ways."},
        {IDC_SRCH_SQL,
         "This value must contain an SQL SELECT statement that is the data returned for each collection on the "
         "system.  The output table's fields must be the same length/format for all collections.  Be mindful of "
         "differences the database files may have in each library.  SELECT * FROM FILE will generally fail if data "
         "from multiple releases exists on the system.\r\nReturning too much data from each collection could cause "
         "storage impacts (use at your own risk!)."},
        {IDC_SRCH_OUTPUT, "This is the library name to store the search results in."},
        {IDC_SRCH_DESCRIPTION, "This is the optional description to give the table created."},
    };
    const int labels[] = {IDC_SRCH_FILTER_LABEL, IDC_SRCH_EXAMPLES_LABEL, IDC_SRCH_SQL_LABEL, IDC_SRCH_OUTPUT_LABEL,
                          IDC_SRCH_DESCRIPTION_LABEL};
    for (size_t i = 0; i < std::size(tips); ++i)
    {
        AddToolTip(tips[i].first, tips[i].second, 0);
        AddToolTip(labels[i], tips[i].second, 0);
    }
    if (CWnd* help = GetDlgItem(IDC_SRCH_HELP))
        help->SetWindowText("This option builds a table of data using the SQL SELECT statement provided but for all "
                            "collections on the system matching the library filter.   \r\n\r\nUse the <<LIBNAME>>, "
                            "<<MBRNAME>> parameter markers for library, collection names.");

    CReportCatalogFilter filter;
    filter.m_strComponentCode = m_strComponentCode;
    filter.m_strCategory = "SRC";
    if (CReportCatalogListPtr examples = CReportCatalog::GetReportCatalog(filter))
        for (const auto& entry : *examples)
        {
            m_cbExamples.AddString(entry->m_strStoredTitle.GetString());
            m_vecExampleSQL.push_back(entry->m_strSQL);
        }
    if (m_cbExamples.GetCount() > 0)
        m_cbExamples.SetCurSel(0);
    UpdateData(FALSE);
    OnSelChangeExamples();
    return TRUE;
}

void CVantrelSearchCollectionsDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 20;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double first, double last, double row, double height = 1)
    { PlaceInColumns(*this, id, first, last, r + row, bFirstPass, height); };
    place(IDC_SRCH_HELP, 0, 10, 0, 3);
    place(IDC_SRCH_FILTER_LABEL, 0, 3, 3);
    place(IDC_SRCH_FILTER, 3, 10, 3);
    place(IDC_SRCH_EXAMPLES_LABEL, 0, 3, 4);
    place(IDC_SRCH_EXAMPLES, 3, 10, 4);
    place(IDC_SRCH_SQL_LABEL, 0, 10, 5);
    place(IDC_SRCH_SQL, 0, 10, 6, 5);
    place(IDC_SRCH_OUTPUT_LABEL, 0, 3, 11);
    place(IDC_SRCH_OUTPUT, 3, 10, 11);
    place(IDC_SRCH_DESCRIPTION_LABEL, 0, 3, 12);
    place(IDC_SRCH_DESCRIPTION, 3, 10, 12);
    place(IDOK, 6, 8, 13);
    place(IDCANCEL, 8, 10, 13);
}

void CVantrelSearchCollectionsDlg::OnSelChangeExamples()
{
    UpdateData(TRUE);
    const int selected = m_cbExamples.GetCurSel();
    if (selected < 0 || static_cast<size_t>(selected) >= m_vecExampleSQL.size())
        return;
    m_strSQL = m_vecExampleSQL[static_cast<size_t>(selected)];
    m_cbExamples.GetLBText(selected, m_strDescription);
    UpdateData(FALSE);
}

BOOL CVantrelSearchCollectionsDlg::CheckValues()
{
    if (m_strSQL.Find("<<LIBNAME>>") < 0 || m_strSQL.Find("<<MBRNAME>>") < 0)
    {
        SetError("The SQL statement must contain <<LIBNAME>> and <<MBRNAME>> parameter markers (please use an "
                 "example as a guide).",
                 0, IDC_SRCH_SQL, 0, FALSE, FALSE);
        return FALSE;
    }
    // The host routine takes both as names.
    if (!IsLibraryFilter(m_strLibraryFilter))
    {
        SetError("Library filter " + m_strLibraryFilter + " is not a valid library or generic library name.", 0,
                 IDC_SRCH_FILTER, 0, FALSE, FALSE);
        return FALSE;
    }
    if (!IsHostObjectName(m_strOutputLibrary))
    {
        SetError("Library " + m_strOutputLibrary + " is not a valid name.", 0, IDC_SRCH_OUTPUT, 0, FALSE, FALSE);
        return FALSE;
    }
    return TRUE;
}

BOOL CVantrelSearchCollectionsDlg::MakeOutputLibrary()
{
    CVantrelAppWndLink* app = GetAppWnd();
    CString user;
    CString password;
    CVantrelRPC* session = nullptr;
    if (!app || !app->CheckConnectionForWindow(this, m_strSystemName, user, password, TRUE, TRUE, 0) ||
        !(session = GetRPCConnection()))
    {
        SetError("No connection", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    return LibraryExists(session, m_strOutputLibrary) ||
           CreateLibrary_CRTLIB(session, m_strOutputLibrary, "1", FALSE, this);
}

void CVantrelSearchCollectionsDlg::OnOK()
{
    if (IsBusy())
        return;
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    {
        CBusyGuard<CVantrelSearchCollectionsDlg> busy(this, FALSE);
        UpdateData(TRUE);
        m_strLibraryFilter.Trim();
        m_strLibraryFilter.MakeUpper();
        m_strOutputLibrary.Trim();
        m_strOutputLibrary.MakeUpper();
        if (!CheckValues() || !MakeOutputLibrary())
            return;
        StoredProcedureMgrRequest request;
        request.owner = this;
        request.ownerHandle = GetSafeHwnd();
        request.system = m_strSystemName;
        request.componentType = m_iComponentType;
        std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
        if (!manager || !manager->CreateRoutine(kSearchRoutine))
        {
            SetError("Routine " + CString(kSearchRoutine) + " could not be created.", 0, 0, 0, FALSE, FALSE);
            return;
        }
        const CString parameters = BuildParameters(m_strSQL, m_strOutputLibrary, m_strLibraryFilter,
                                                   CollectionFileOf(m_strComponentCode), m_strDescription);
        if (!manager->QueueProcedureCall(kSearchRoutine, parameters, kCompletionText, TRUE))
        {
            SetError("The search could not be queued.", 0, 0, 0, FALSE, FALSE);
            return;
        }
    }
    CVantrelDlg::OnOK();
}

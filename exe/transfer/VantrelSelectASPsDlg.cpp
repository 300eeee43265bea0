#include "VantrelSelectASPsDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "MessageMap.h"
#include "ODBCDataManager.h"
#include "SelectASPsIds.h"
#include "SortStringArray.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelSelectASPsDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelSelectASPsDlg, CVantrelDlg)
END_MESSAGE_MAP()

namespace
{
constexpr int kTraceComponent = 0;
constexpr int kSystemComponent = 5;
constexpr int kDiskComponent = 7;
constexpr int kPartitionComponent = 22;

CString SelectionKey(int index)
{
    return CString::Formatted("SelectASP%d", index + 1);
}

// "'a', 'b'" grows by a value not yet in it.
void AddQuoted(CString& list, CSortStringArray& seen, const CString& value)
{
    if (seen.Contains(value, TRUE))
        return;
    seen.push_back(value);
    // A literal of the graph statement: its own apostrophes doubled.
    CString literal = value;
    literal.Replace("'", "''");
    list += "'" + literal + "', ";
}

void CutSeparator(CString& text)
{
    if (text.Right(2) == ", ")
        text = text.Left(text.GetLength() - 2);
}
} // namespace

CVantrelSelectASPsDlg::CVantrelSelectASPsDlg(CWnd* parent, CVantrelQueryDefinition& definition, bool unattended)
    : CVantrelDlg(IDD_SELECT_ASPS, definition.m_strSystemName, parent), m_definition(definition),
      m_bUnattended(unattended)
{
    m_strASP[0] = CVantrelPreferences::GetString(SelectionKey(0), "1");
    for (int i = 1; i < kLists; ++i)
        m_strASP[i] = CVantrelPreferences::GetString(SelectionKey(i), "");
    m_iDoNotAsk = CVantrelPreferences::GetInt("ConfirmASPSelection", 1) == 0 ? 1 : 0;
}

CString CVantrelSelectASPsDlg::BuildASPStatement(CVantrelQueryDefinition& d, CString& file, bool& hasMember)
{
    hasMember = true;
    const CString library = d.GetLibraryName();
    const CString member = d.GetMemberName();
    switch (d.m_iComponentType)
    {
    case kSystemComponent:
        if (d.m_strReportCategory == "CPS")
        {
            file = "QAPMHDDISK";
            hasMember = false;
            return "SELECT DSASP AS ASP, DSTYPE, DSMDLN FROM QPFRHIST/QAPMHDDISK GROUP BY DSASP, DSTYPE, DSMDLN ORDER "
                   "BY 1";
        }
        file = "QAPMDISK";
        return "SELECT DSASP AS ASP, DSTYPE, DSMDLN FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>> GROUP BY DSASP, "
               "DSTYPE, "
               "DSMDLN ORDER BY 1";
    case kPartitionComponent:
        // The names enter the statement as they stand: only object names may.
        if (!IsValidObjectName(library, false) || !IsValidObjectName(member, false))
        {
            file.Empty();
            return CString();
        }
        file = "NMCOR_" + member;
        return "SELECT DSASP AS ASP, DSTYPE FROM " + library + "/" + file + " GROUP BY DSASP, DSTYPE ORDER BY 1";
    case kDiskComponent:
        // A report over the collection's trace file reads the trace's pools.
        if (d.m_strFileName.CompareNoCase("QAPYQXTRC") == 0)
        {
            file = "QAPYQXTRC";
            return "SELECT TCASPNUM AS ASP FROM QTEMP/QAPYQXTRC_<<LIBNAME>>_<<MBRNAME>> GROUP BY TCASPNUM ORDER BY 1";
        }
        file = "QAPYQXSTAT";
        return "SELECT STASPNUM AS ASP FROM QTEMP/QAPYQXSTAT_<<LIBNAME>>_<<MBRNAME>> GROUP BY STASPNUM ORDER BY 1";
    case kTraceComponent:
        file = "QAYPEDASD";
        return "SELECT QDDASP AS ASP FROM QTEMP/QAYPEDASD_<<LIBNAME>>_<<MBRNAME>> GROUP BY QDDASP ORDER BY 1";
    default:
        file.Empty();
        return CString();
    }
}

void CVantrelSelectASPsDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    for (int i = 0; i < kLists; ++i)
    {
        DDX_Control(pDX, static_cast<int>(IDC_SELECT_ASPS_FIRST) + i, m_lists[i]);
        DDX_CBStringExact(pDX, static_cast<int>(IDC_SELECT_ASPS_FIRST) + i, m_strASP[i]);
    }
    DDX_Check(pDX, IDC_SELECT_ASPS_DONT_ASK, m_iDoNotAsk);
}

BOOL CVantrelSelectASPsDlg::OnInitDialog()
{
    SetSmallIcon(IDI_SELECT_ASPS);
    CVantrelDlg::OnInitDialog();
    SetDlgItemText(IDC_SELECT_ASPS_INFO, kInformation);
    const CString library = m_definition.GetLibraryName();
    const CString member = m_definition.GetMemberName();
    if (library.IsEmpty())
    {
        CVantrelDlg::OnCancel();
        return FALSE;
    }
    CString file;
    bool hasMember = true;
    const CString statement = BuildASPStatement(m_definition, file, hasMember);
    if (statement.IsEmpty())
    {
        OnOK();
        return FALSE;
    }
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
    {
        CVantrelDlg::OnCancel();
        return FALSE;
    }
    if (hasMember && !MemberExists(session, library, file, member))
    {
        OnOK();
        return FALSE;
    }
    ReadASPs(statement, library, file, member);
    if (m_lists[0].GetCount() <= 2 || CVantrelPreferences::GetInt("ConfirmASPSelection", 1) == 0 ||
        CVantrelPreferences::GetInt("GraphCompareMode", 0) == 1 || m_bUnattended)
    {
        OnOK();
        return FALSE;
    }
    return TRUE;
}

void CVantrelSelectASPsDlg::ReadASPs(const CString& statement, const CString& library, const CString& file,
                                     const CString& member)
{
    for (int i = 1; i < kLists; ++i)
        m_lists[i].AddString("");
    m_definition.m_vecASPSelection.clear();

    CVantrelQueryDefinition query(m_strSystemName, library, file, member);
    query.m_iComponentType = m_definition.m_iComponentType;
    query.SetOwnerWnd(this);
    query.SetSQL(statement);
    query.SetParameter("<<LIBNAME>>", library, 1);
    query.SetParameter("<<MBRNAME>>", member, 1);
    CODBCDataManager manager(&query, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    CSortStringArray asps;
    CSortStringArray types;
    CSortStringArray models;
    if (manager.RetrieveAllRecordsIntoCache(FALSE, kMostRows, FALSE, FALSE, FALSE, -1))
    {
        int rows = 0;
        for (manager.MoveFirstRow(); !manager.IsEOF() && rows < kMostRows; manager.MoveNextRow(), ++rows)
        {
            CString asp, type, model;
            manager.GetFieldValue("ASP", asp);
            manager.GetFieldValue("DSTYPE", type);
            manager.GetFieldValue("DSMDLN", model);
            asp.Trim();
            type.Trim();
            model.Trim();
            m_definition.AddASPSelection(asp);
            if (!asps.Contains(asp, TRUE))
            {
                asps.push_back(asp);
                for (CComboBox& list : m_lists)
                    list.AddString(asp.GetString());
                m_strAllASPs += asp + ", ";
            }
            AddQuoted(m_strDiskTypes, types, type);
            AddQuoted(m_strDiskModels, models, model);
        }
    }
    else
        VANTREL_LOG("The collection's ASPs could not be read", LOG_ERROR, "CVantrelSelectASPsDlg::OnInitDialog");
    manager.CloseCursor();
    CutSeparator(m_strAllASPs);
    CutSeparator(m_strDiskTypes);
    CutSeparator(m_strDiskModels);
    if (!m_strAllASPs.IsEmpty())
        for (CComboBox& list : m_lists)
            list.AddString(m_strAllASPs.GetString());
    // Without a found ASP the lists hold nothing to choose: the saved choices stand.
    m_bListsFilled = !asps.empty();
    UpdateData(FALSE);
    // A saved ASP this collection lacks would graph nothing: its first ASP is offered instead.
    if (m_lists[0].GetCount() > 0 && m_lists[0].FindStringExact(-1, m_strASP[0].GetString()) == CB_ERR)
        m_lists[0].SetCurSel(0);
}

void CVantrelSelectASPsDlg::OnOK()
{
    if (m_bListsFilled && !UpdateData(TRUE))
        return;
    CVantrelPreferences::SetInt("ConfirmASPSelection", m_iDoNotAsk ? 0 : 1, TRUE);
    for (int i = 0; i < kLists; ++i)
        CVantrelPreferences::SetString(SelectionKey(i), m_strASP[i], TRUE);
    // The base reads the controls once more; lists never filled would empty the choices.
    CString chosen[kLists];
    std::copy(std::begin(m_strASP), std::end(m_strASP), std::begin(chosen));
    const int doNotAsk = m_iDoNotAsk;
    CVantrelDlg::OnOK();
    std::copy(std::begin(chosen), std::end(chosen), std::begin(m_strASP));
    m_iDoNotAsk = doNotAsk;
}

void CVantrelSelectASPsDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 9;
    constexpr double columns = 8;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double top, double bottom)
    { PlaceInRows(static_cast<int>(id), first / columns, last / columns, r + top, r + bottom, bFirstPass); };
    place(IDC_SELECT_ASPS_INFO, 0, 6, 0, 2);
    place(IDOK, 6, 8, 0, 1);
    place(IDCANCEL, 6, 8, 1, 2);
    for (int i = 0; i < kLists; ++i)
        place(IDC_SELECT_ASPS_FIRST + static_cast<UINT>(i), 0, 4, 2.5 + i * 1.2, 3.5 + i * 1.2);
    place(IDC_SELECT_ASPS_DONT_ASK, 0, 8, 7.5, 8.5);
}

#include "PexGeneratePDIOReportsEditDlg.h"

#include "CDataExchange.h"
#include "CodeLookups.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CPexGeneratePDIOReportsEditDlg, CVantrelDlg)

namespace
{
constexpr const char* kDefaults[10] = {"15",    "250",   "1000",   "4000",   "8000",
                                       "16000", "64000", "256000", "500000", "1024000"};

bool IsWholeNumberAboveZero(const CString& text)
{
    if (text.IsEmpty() || text.GetLength() > 18)
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return std::atoll(text.GetString()) > 0;
}
} // namespace

CPexGeneratePDIOReportsEditDlg::CPexGeneratePDIOReportsEditDlg(const CString& system, const CString& mapping,
                                                               CWnd* parent)
    : CVantrelDlg(kTemplate, system, parent), m_strName(mapping), m_strHostSystem(system)
{
    m_strDescription = "The disk response time mapping identifies the disk response time bucket mapping to use in "
                       "QUSRSYS/QAZKMDBKT.  These values are based on the same G* thresholds found in QAPMCONF.";
    for (size_t i = 0; i < m_strThresholds.size(); ++i)
        m_strThresholds[i] = kDefaults[i];
}

void CPexGeneratePDIOReportsEditDlg::ReadMapping()
{
    LookupRows rows;
    if (m_strName.IsEmpty() || !ReadRow(m_strName, rows, true) || rows.rows.empty())
        return;
    m_bRead = true;
    for (size_t i = 0; i < m_strThresholds.size(); ++i)
        if (CString value = rows.Value(0, kColumns[i]).Trim(); !value.IsEmpty())
            m_strThresholds[i] = value;
}

void CPexGeneratePDIOReportsEditDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kIntroduction, m_strDescription);
    DDX_Text(pDX, kName, m_strName);
    for (size_t i = 0; i < m_strThresholds.size(); ++i)
        DDX_Text(pDX, kFirstThreshold + static_cast<int>(i), m_strThresholds[i]);
}

BOOL CPexGeneratePDIOReportsEditDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    // The row is read once the dialog is a window its data manager can report to.
    ReadMapping();
    UpdateData(FALSE);
    return TRUE;
}

void CPexGeneratePDIOReportsEditDlg::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelDlg::InitResizeLayout(bFirstPass);
    for (const int id : {7116, 1814})
        if (GetDlgItem(id) && !(bFirstPass && FindControlEntry(id)))
            PlaceControl(id, 0, 0, 0, 0, bFirstPass, 0);
}

bool CPexGeneratePDIOReportsEditDlg::ReadRow(const CString& name, LookupRows& rows, bool shown)
{
    // The name goes into the statement only as a host object name.
    if (!IsValidObjectName(name, false))
        return false;
    return RunLookupQueryOnDataManager(m_strHostSystem,
                                       CString("SELECT * FROM ") + kTable + " where DKEY = '" + name + "'", {}, 1,
                                       shown ? this : nullptr, rows);
}

int CPexGeneratePDIOReportsEditDlg::FirstInvalidThreshold(const std::array<CString, 10>& thresholds)
{
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (!IsWholeNumberAboveZero(thresholds[i]))
            return static_cast<int>(i);
    return -1;
}

CString CPexGeneratePDIOReportsEditDlg::InsertStatement(const CString& name, const std::array<CString, 10>& t)
{
    CString statement = "insert into QUSRSYS/qazkmdbkt values ('" + name + "'";
    for (const size_t i : {0u, 2u, 4u, 6u, 8u})
        statement += CString::Formatted(", %.3f", std::atoll(t[i].GetString()) / 1000.0);
    for (const CString& threshold : t)
        statement += ", " + threshold;
    return statement + ")";
}

void CPexGeneratePDIOReportsEditDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    m_strName = TrimUpper(m_strName);
    for (CString& threshold : m_strThresholds)
        threshold = TrimUpper(threshold);
    if (!IsValidObjectName(m_strName, false))
    {
        ShowMessageBox(GetDlgItemHandle(kName), "Mapping name is not valid", MB_OK, kCaption, 0, 0, FALSE);
        return;
    }
    if (const int bad = FirstInvalidThreshold(m_strThresholds); bad >= 0)
    {
        ShowMessageBox(GetDlgItemHandle(kFirstThreshold + bad), CString(kColumns[bad]) + " value is not valid", MB_OK,
                       kCaption, 0, 0, FALSE);
        return;
    }
    // The old row goes with the insert, or the previous mapping stays as it was.
    CVantrelQueryDefinition definition(m_strSystemName, CString(), CString(), CString());
    CODBCDataManager manager(&definition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    if (manager.ExecuteInOneUnitOfWork({CString("DELETE FROM ") + kTable + " WHERE DKEY = '" + m_strName + "'",
                                        InsertStatement(m_strName, m_strThresholds)},
                                       FALSE))
        CVantrelDlg::OnOK();
    else
        SetError(manager.m_strStatementError, 0, 0, 0, FALSE, TRUE);
}

#include "VantrelReportPage.h"

#include "AppPropertySheet.h"
#include "Cursor.h"
#include "NumberText.h"
#include "SheetResourceIds.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <cstdlib>
#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelReportPage, CAppPropertyPage)

namespace
{
struct OptionPlace
{
    UINT id;
    const char* key;
    int defaultValue;
};

const OptionPlace kOptions[CVantrelReportPage::OptionCount] = {
    {IDC_RECORD_HIDE_ZEROS, "CVantrelReportPage_m_iHideZeros", 1},
    {IDC_RECORD_MIN, "CVantrelReportPage_m_iMIN", 0},
    {IDC_RECORD_MAX, "CVantrelReportPage_m_iMAX", 0},
    {IDC_RECORD_AVG, "CVantrelReportPage_m_iAVG", 0},
    {IDC_RECORD_SUM, "CVantrelReportPage_m_iSUM", 0},
    {IDC_RECORD_DELTA, "CVantrelReportPage_m_iDELTA", 0},
    {IDC_RECORD_ALL, "CVantrelReportPage_m_iALL", 0},
};

// The statistics after the hidden first column, each with the option that asks for it.
const struct
{
    const char* heading;
    int option;
} kStatistics[] = {{"MIN", CVantrelReportPage::OptionMin},
                   {"MAX", CVantrelReportPage::OptionMax},
                   {"AVG", CVantrelReportPage::OptionAvg},
                   {"SUM", CVantrelReportPage::OptionSum},
                   {"DELTA", CVantrelReportPage::OptionDelta}};

bool IsTimestampText(const CString& text)
{
    return text.GetLength() == 26 && text[4] == '-' && text[7] == '-';
}

bool IsZeroOrEmpty(const CString& text)
{
    return text.IsEmpty() || text == "0";
}

} // namespace

CListFillScope::CListFillScope(CWnd& list) : m_list(list), m_previous(SetCursor(LoadCursor(nullptr, IDC_WAIT)))
{
    m_list.SetRedraw(FALSE);
}

CListFillScope::~CListFillScope()
{
    m_list.SetRedraw(TRUE);
    SetCursor(m_previous);
}

CVantrelReportPage::CVantrelReportPage(CODBCDataManager* pDataManager, UINT nTemplateID, const CString& strClassName)
    : CAppPropertyPage(pDataManager, nTemplateID, CString(), strClassName, "Halvos")
{
    for (int i = 0; i < OptionCount; ++i)
        m_iOptions[i] = CVantrelPreferences::GetInt(kOptions[i].key, kOptions[i].defaultValue) ? 1 : 0;
}

CVantrelReportPage::~CVantrelReportPage()
{
    // Only a page that was shown has options the user may have changed.
    if (!m_bListsMade)
        return;
    for (int i = 0; i < OptionCount; ++i)
        CVantrelPreferences::SetInt(kOptions[i].key, m_iOptions[i], TRUE);
}

BOOL CVantrelReportPage::OnInitDialog()
{
    if (!m_listSingle.GetSafeHwnd() && m_listSingle.SubclassDlgItem(IDC_RECORD_LIST, this))
        m_listSingle.Init(this);
    if (!m_listRecords.GetSafeHwnd() && m_listRecords.SubclassDlgItem(IDC_RECORD_LIST_LEFT, this))
        m_listRecords.Init(this);
    if (!m_listStatistics.GetSafeHwnd() && m_listStatistics.SubclassDlgItem(IDC_RECORD_STATISTICS, this))
        m_listStatistics.Init(this);
    m_bListsMade = m_listStatistics.GetSafeHwnd() != nullptr;
    m_listRecords.SetPartner(&m_listStatistics);
    m_listStatistics.SetPartner(&m_listRecords);
    m_pRecordList = &m_listSingle;
    AddToolTip(IDC_RECORD_HIDE_ZEROS,
               "Check this box to remove values from the list that contains 0 or blank as values.", 0);
    const BOOL result = CAppPropertyPage::OnInitDialog();
    WriteOptions();
    SetLayoutForRecords(0);
    return result;
}

void CVantrelReportPage::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow + 1;
    const double top = row * m_grid.m_dRowFraction;
    if (m_listSingle.GetSafeHwnd())
        PlaceControl(IDC_RECORD_LIST, 0, top, 1, 1, bFirstPass, row, &m_listSingle);
    if (m_listRecords.GetSafeHwnd())
        PlaceControl(IDC_RECORD_LIST_LEFT, 0, top, 0.635, 1, bFirstPass, row, &m_listRecords);
    if (m_listStatistics.GetSafeHwnd())
        PlaceControl(IDC_RECORD_STATISTICS, 0.635, top, 1, 1, bFirstPass, row, &m_listStatistics);
}

BOOL CVantrelReportPage::IsOptionControl(UINT nID) const
{
    for (const OptionPlace& option : kOptions)
        if (option.id == nID)
            return TRUE;
    return FALSE;
}

BOOL CVantrelReportPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && IsOptionControl(id))
    {
        ReadOptions();
        if (CAppPropertySheet* sheet = GetPropertySheet())
            sheet->DoRefresh(this);
        return TRUE;
    }
    return CAppPropertyPage::OnCommand(wParam, lParam);
}

void CVantrelReportPage::ReadOptions()
{
    for (int i = 0; i < OptionCount; ++i)
        if (GetDlgItem(kOptions[i].id))
            m_iOptions[i] = IsDlgButtonChecked(kOptions[i].id) == BST_CHECKED ? 1 : 0;
}

void CVantrelReportPage::WriteOptions()
{
    for (int i = 0; i < OptionCount; ++i)
        if (GetDlgItem(kOptions[i].id))
            CheckDlgButton(kOptions[i].id, m_iOptions[i] ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CVantrelReportPage::SaveChanges()
{
    if (GetSafeHwnd())
        ReadOptions();
    return CAppPropertyPage::SaveChanges();
}

BOOL CVantrelReportPage::StatisticsChosen() const
{
    for (int i = OptionMin; i < OptionCount; ++i)
        if (m_iOptions[i])
            return TRUE;
    return FALSE;
}

void CVantrelReportPage::SetLayoutForRecords(int nRecords)
{
    if (!GetSafeHwnd())
        return;
    const int statisticsShow = nRecords < 2 ? SW_HIDE : SW_SHOW;
    for (int i = OptionMin; i < OptionCount; ++i)
        if (CWnd* box = GetDlgItem(kOptions[i].id))
            box->ShowWindow(statisticsShow);
    m_bSideBySide = nRecords >= 2 && StatisticsChosen();
    m_listSingle.ShowWindow(m_bSideBySide ? SW_HIDE : SW_SHOW);
    m_listRecords.ShowWindow(m_bSideBySide ? SW_SHOW : SW_HIDE);
    m_listStatistics.ShowWindow(m_bSideBySide ? SW_SHOW : SW_HIDE);
    m_pRecordList = m_bSideBySide ? static_cast<CVirtualListCtrl*>(&m_listRecords) : &m_listSingle;
}

int CVantrelReportPage::FirstRecordColumn(const CListCtrl& list)
{
    return list.GetColumnHeading(1) == "Description" ? 2 : 1;
}

void CVantrelReportPage::HideZeroRows(int firstColumn, BOOL bKeepHeadings)
{
    if (!m_pRecordList || !m_pRecordList->GetSafeHwnd())
        return;
    const int columns = static_cast<CListCtrl*>(m_pRecordList)->GetColumnCount();
    for (int row = m_pRecordList->GetItemCount() - 1; row >= 0; --row)
    {
        if (bKeepHeadings && m_pRecordList->GetItemText(row, 0).Right(1) == ":")
            continue;
        bool allZero = true;
        for (int column = firstColumn; column < columns && allZero; ++column)
            allZero = IsZeroOrEmpty(m_pRecordList->GetItemText(row, column));
        if (allZero)
            m_pRecordList->DeleteItem(row);
    }
}

void CVantrelReportPage::ComputeStatistics()
{
    ReadOptions();
    if (!m_listStatistics.GetSafeHwnd())
        return;
    CListFillScope scope(m_listStatistics);
    CListCtrl& statistics = m_listStatistics;
    statistics.DeleteAllItems();
    while (statistics.GetColumnCount() > 0)
        statistics.DeleteColumn(0);
    m_listStatistics.InsertColumn(0, "DUMMY", LVCFMT_LEFT, 0);
    const bool all = m_iOptions[OptionAll] != 0;
    int statisticColumn[std::size(kStatistics)] = {};
    int columnCount = 1;
    for (size_t i = 0; i < std::size(kStatistics); ++i)
    {
        statisticColumn[i] = -1;
        if (all || m_iOptions[kStatistics[i].option])
        {
            statisticColumn[i] = columnCount;
            m_listStatistics.InsertColumn(columnCount++, kStatistics[i].heading, LVCFMT_RIGHT, 80);
        }
    }
    CListCtrl* records = m_pRecordList;
    if (records && records->GetSafeHwnd())
    {
        const int first = FirstRecordColumn(*records);
        const int last = records->GetColumnCount() - 1;
        const int recordCount = last >= first ? last - first + 1 : 0;
        for (int row = 0; row < records->GetItemCount(); ++row)
        {
            CString texts[std::size(kStatistics)];
            if (recordCount > 0)
            {
                const CString firstCell = records->GetItemText(row, first);
                const bool text = firstCell.IsEmpty() || IsTimestampText(firstCell) || !IsNumericText(firstCell);
                if (text)
                {
                    CString smallest = firstCell;
                    CString largest = firstCell;
                    for (int column = first + 1; column <= last; ++column)
                    {
                        const CString cell = records->GetItemText(row, column);
                        if (cell.Compare(smallest) < 0)
                            smallest = cell;
                        if (cell.Compare(largest) > 0)
                            largest = cell;
                    }
                    texts[0] = smallest;
                    texts[1] = largest;
                }
                else
                {
                    double minimum = 0;
                    double maximum = 0;
                    double sum = 0;
                    for (int column = first; column <= last; ++column)
                    {
                        const double value = std::atof(records->GetItemText(row, column).GetString());
                        minimum = column == first || value < minimum ? value : minimum;
                        maximum = column == first || value > maximum ? value : maximum;
                        sum += value;
                    }
                    const double values[] = {minimum, maximum, sum / recordCount, sum, maximum - minimum};
                    for (size_t i = 0; i < std::size(kStatistics); ++i)
                        texts[i] = FormatDouble(values[i], 4);
                }
            }
            const int line = m_listStatistics.InsertItem(m_listStatistics.GetItemCount(), "");
            for (size_t i = 0; i < std::size(kStatistics); ++i)
                if (statisticColumn[i] > 0)
                    m_listStatistics.SetItemText(line, statisticColumn[i], texts[i].GetString());
        }
    }
    m_listStatistics.SetColumnWidth(0, 0);
    WriteOptions();
}

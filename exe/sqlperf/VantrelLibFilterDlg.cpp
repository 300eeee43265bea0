#include "VantrelLibFilterDlg.h"

#include "CDataExchange.h"
#include "ComponentTypes.h"
#include "HostNames.h"
#include "LibraryFilters.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"
#include "Util.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelLibFilterDlg, CVantrelDlg)

namespace
{
constexpr const char* kAll = "*ALL";
constexpr int kNameLength = 10;

// A specific name, or a generic one: a name whose asterisks stand for any text.
bool IsFilterName(const CString& item)
{
    if (item == kAll)
        return true;
    CString name = item;
    name.Remove('*');
    return !name.IsEmpty() && name.GetLength() <= kNameLength && IsValidObjectName(name, false);
}
} // namespace

CVantrelLibFilterDlg::CVantrelLibFilterDlg(const CString& system, int componentType, CWnd* owner)
    : CVantrelDlg(IDD_LIB_FILTER, system, owner), m_strComponentCode(GetComponentCode(componentType)),
      m_pUtil(std::make_unique<CUtil>(system, componentType, this))
{
}

CVantrelLibFilterDlg::~CVantrelLibFilterDlg() = default;

std::vector<CString> CVantrelLibFilterDlg::FilterEntries(const CString& fileText, CString& selected)
{
    std::vector<CString> entries{kAll};
    bool found = false;
    selected = GetSelectedLibraryFilter(fileText, found);
    if (!found || selected.IsEmpty())
        selected = kAll;
    CString text = fileText;
    text.Replace("\r", "");
    int start = 0;
    while (start <= text.GetLength())
    {
        int end = text.Find('\n', start);
        if (end < 0)
            end = text.GetLength();
        CString line = text.Mid(start, end - start);
        line.Trim();
        start = end + 1;
        if (line.GetLength() < 2)
            continue;
        const CString value = line.Mid(1).Trim();
        if (std::find(entries.begin(), entries.end(), value) == entries.end())
            entries.push_back(value);
    }
    return entries;
}

CString CVantrelLibFilterDlg::CheckedValue(const CString& typed, CString& error)
{
    error.Empty();
    CString value = typed;
    TrimUpper(value);
    if (value.IsEmpty())
        return kAll;
    if (value.GetLength() > kMaxValueLength)
    {
        error = kTooLong;
        return CString();
    }
    CString joined;
    for (const CString& item : SplitFilterItems(value))
    {
        if (!IsFilterName(item))
        {
            error = kBadName;
            return CString();
        }
        joined += (joined.IsEmpty() ? "" : ",") + item;
    }
    return joined.IsEmpty() ? CString(kAll) : joined;
}

CString CVantrelLibFilterDlg::FilterFileText(const CString& selected, const std::vector<CString>& entries)
{
    CString text = "1" + selected + "\n";
    const size_t examined = std::min<size_t>(entries.size(), kRememberedEntries);
    for (size_t i = 0; i < examined; ++i)
        if (entries[i] != selected)
            text += "0" + entries[i] + "\n";
    return text;
}

void CVantrelLibFilterDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIBF_LIBRARIES, m_cbLibraries);
    DDX_CBString(pDX, IDC_LIBF_LIBRARIES, m_strLibraries);
}

BOOL CVantrelLibFilterDlg::OnInitDialog()
{
    SetSmallIcon(IDI_LIB_FILTER);
    const BOOL result = CVantrelDlg::OnInitDialog();
    SetTitleWithSystem("Library Filter");
    m_vecEntries = FilterEntries(m_pUtil->ReadLibraryFilterFile(m_strComponentCode), m_strLibraries);
    m_cbLibraries.ResetContent();
    for (const CString& entry : m_vecEntries)
        m_cbLibraries.AddString(entry.GetString());
    UpdateData(FALSE);
    ClearLoadingMessage();
    return result;
}

void CVantrelLibFilterDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    CString error;
    const CString value = CheckedValue(m_strLibraries, error);
    if (!error.IsEmpty())
    {
        SetError(error, 0, static_cast<int>(IDC_LIBF_LIBRARIES), 0, FALSE, FALSE);
        return;
    }
    if (!m_pUtil->SaveLibraryFilterFile(m_strComponentCode, FilterFileText(value, m_vecEntries)))
    {
        SetError("Unable to save the library filter.", 0, 0, 0, FALSE, FALSE);
        return;
    }
    m_strLibraries = value;
    if (std::find(m_vecEntries.begin(), m_vecEntries.end(), value) == m_vecEntries.end())
    {
        m_vecEntries.push_back(value);
        m_cbLibraries.AddString(value.GetString());
    }
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

void CVantrelLibFilterDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double columns = 8;
    m_grid.m_dRows = 5;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double top, double bottom)
    { PlaceInRows(static_cast<int>(id), first / columns, last / columns, r + top, r + bottom, bFirstPass); };
    place(IDC_LIBF_INFO, 0, 8, 0, 2);
    place(IDC_LIBF_LABEL, 0, 2, 2, 3);
    place(IDC_LIBF_LIBRARIES, 2, 8, 2, 3);
    place(IDOK, 4, 6, 4, 5);
    place(IDCANCEL, 6, 8, 4, 5);
}

#include "ActiveJobPageJVMArgsList.h"

#include "ActiveJobPageIds.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "RedrawLock.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CActiveJobPageJVMArgsList, CActiveJobPageJVMArgs)

BEGIN_MESSAGE_MAP(CActiveJobPageJVMArgsList, CActiveJobPageJVMArgs)
ON_NOTIFY(LVN_ITEMCHANGED, ActiveJobIds::kList, OnListChanged)
ON_NOTIFY(NM_CLICK, ActiveJobIds::kList, OnListChanged)
END_MESSAGE_MAP()

namespace
{
const char* const kJobLines[] = {"Job  . . . . . . :", "User . . . . . . :", "Number . . . . . :"};

// The text after the first occurrence of the separator; empty without one.
CString After(const CString& text, char separator)
{
    const int at = text.Find(separator);
    return at < 0 ? CString() : text.Mid(at + 1);
}
} // namespace

CActiveJobPageJVMArgsList::CActiveJobPageJVMArgsList(const CString& system, const CActiveJobRecord* record,
                                                     const CString& option)
    : CActiveJobPageJVMArgs(system, record, option)
{
    m_nTemplateID = CActiveJobPage::kTemplate;
}

std::vector<CString> CActiveJobPageJVMArgsList::ContentLines(const std::vector<ReportLine>& lines)
{
    std::vector<CString> content;
    for (const auto& [ordinal, line] : lines)
    {
        bool skip = IsPageHeading(line);
        for (const char* text : kJobLines)
            skip = skip || line.Find(text) >= 0;
        if (!skip)
            content.push_back(CString(line).Trim());
    }
    return content;
}

std::vector<std::vector<CString>> CActiveJobPageJVMArgsList::ParseOptions(const std::vector<CString>& lines)
{
    std::vector<std::vector<CString>> rows;
    for (const CString& line : lines)
    {
        if (line.Left(1) != "-")
        {
            if (!rows.empty())
                rows.back()[2] += line;
            continue;
        }
        CString type, name, value;
        if (line.Left(2) == "-D")
        {
            type = "-D";
            const CString rest = line.Mid(2);
            const int equals = rest.Find('=');
            name = equals < 0 ? rest : rest.Left(equals);
            value = equals < 0 ? CString() : rest.Mid(equals + 1);
        }
        else if (line.Left(2) == "-X")
        {
            type = "-X";
            const CString rest = line.Mid(2);
            int cut = rest.Find(':');
            const bool colon = cut >= 0;
            if (!colon)
            {
                cut = rest.GetLength();
                for (int i = 0; i < rest.GetLength(); ++i)
                    if (rest[i] >= '0' && rest[i] <= '9')
                    {
                        cut = i;
                        break;
                    }
            }
            name = rest.Left(cut);
            value = rest.Mid(colon ? cut + 1 : cut);
        }
        else if (const char* agent = line.Left(10) == "-javaagent" ? "javaagent"
                                     : line.Left(9) == "-agentlib" ? "agentlib"
                                     : line.Left(10) == "-agentpath" ? "agentpath"
                                                                     : nullptr)
        {
            name = agent;
            value = After(line, ':');
        }
        else
            name = line;
        rows.push_back({type.Trim(), name.Trim(), value.Trim()});
    }
    return rows;
}

std::vector<std::pair<CString, CString>> CActiveJobPageJVMArgsList::ParseEntries(const std::vector<CString>& lines)
{
    std::vector<std::pair<CString, CString>> entries;
    CString name, value;
    bool first = true;
    for (const CString& line : lines)
    {
        const int equals = line.Find('=');
        if (first)
        {
            first = false;
            if (equals >= 0)
            {
                name = line.Left(equals);
                value = line.Mid(equals + 1);
            }
            continue;
        }
        if (line == "-")
        {
            entries.emplace_back(CString(name).Trim(), CString(value).Trim());
            name.Empty();
            value.Empty();
        }
        else if (name.IsEmpty())
        {
            name = equals < 0 ? CString() : line.Left(equals);
            value = equals < 0 ? line : line.Mid(equals + 1);
        }
        else
            value += line;
    }
    return entries;
}

BOOL CActiveJobPageJVMArgsList::Refresh()
{
    if (!GetJobSheet() || !CActiveJobPage::Refresh())
        return FALSE;
    CWaitCursorOnUIThread wait(this);
    CRedrawLock redraw(&m_list);
    m_list.DeleteAllItems();
    std::vector<ReportLine> lines;
    if (ReadJvmReport(m_strOption, lines))
    {
        std::vector<ListCtrlRow> rows;
        const std::vector<CString> content = ContentLines(lines);
        if (m_strOption == "*CRTOPT")
            for (auto& row : ParseOptions(content))
                rows.push_back(ListCtrlRow{std::move(row)});
        else
            for (const auto& [name, value] : ParseEntries(content))
                rows.push_back(ListCtrlRow{{name, value}});
        m_list.InsertItems(0, std::move(rows));
    }
    m_list.EndFill(TRUE);
    return TRUE;
}

BOOL CActiveJobPageJVMArgsList::OnInitDialog()
{
    if (!InitDialogWithPlainList(m_list))
        return FALSE;
    if (m_strOption == "*CRTOPT")
        m_list.AddColumn("Type", LVCFMT_LEFT);
    m_list.AddColumn("Name", LVCFMT_LEFT);
    m_list.AddColumn("Value", LVCFMT_LEFT);
    UpdateData(FALSE);
    return TRUE;
}

void CActiveJobPageJVMArgsList::DoDataExchange(CDataExchange* dx)
{
    CActiveJobPage::DoDataExchange(dx);
}

void CActiveJobPageJVMArgsList::OnListChanged(NMHDR*, LRESULT* result)
{
    OnListSelectionNotify(result, "CActiveJobPageJVMArgsList::OnListSelectionChanged");
}

void CActiveJobPageJVMArgsList::InitResizeLayout(BOOL bFirstPass)
{
    CActiveJobPage::InitResizeLayout(bFirstPass);
    PlaceInRows(ActiveJobIds::kList, 0, 1, m_dCurrentRow, m_grid.m_dRows, bFirstPass);
}

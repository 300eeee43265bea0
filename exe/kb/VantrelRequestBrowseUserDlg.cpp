#include "VantrelRequestBrowseUserDlg.h"

#include "CDataExchange.h"
#include "KnowledgeBaseLink.h"
#include "MessageMap.h"
#include "TextHelpers.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelRequestBrowseUserDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelRequestBrowseUserDlg, CVantrelDlg)
ON_NOTIFY(NM_DBLCLK, CVantrelRequestBrowseUserDlg::kListId, OnListDoubleClick)
END_MESSAGE_MAP()

CVantrelRequestBrowseUserDlg::CVantrelRequestBrowseUserDlg(const CString& system, BOOL multiple,
                                                           const CString& current, CWnd* parent)
    : CVantrelDlg(kTemplate, system, parent), m_bMultiple(multiple), m_strCurrent(current)
{
}

void CVantrelRequestBrowseUserDlg::Install()
{
    SetKnowledgeBaseUserPicker(
        [](const CString& system, bool several, const CString& current, CWnd* parent) -> std::optional<CString>
        {
            CVantrelRequestBrowseUserDlg dialog(system, several ? TRUE : FALSE, current, parent);
            if (dialog.DoModal() != IDOK)
                return std::nullopt;
            return dialog.m_strChosen;
        });
}

std::vector<CString> CVantrelRequestBrowseUserDlg::NamesOf(const CString& text)
{
    CString commas = text;
    commas.Replace(';', ',');
    std::vector<CString> names;
    for (CString name : SplitDelimitedString(commas, ','))
    {
        name.Trim();
        if (!name.IsEmpty())
            names.push_back(name);
    }
    return names;
}

void CVantrelRequestBrowseUserDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kListId, m_list);
}

BOOL CVantrelRequestBrowseUserDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    m_list.Init(this);
    m_list.AddColumn("User", LVCFMT_LEFT);
    std::vector<CString> users;
    if (GetKBUsers(m_strSystemName, users, this))
    {
        const std::vector<CString> wanted = NamesOf(m_strCurrent);
        for (const CString& user : users)
        {
            const int row = m_list.InsertItem(m_list.GetItemCount(), user.GetString());
            if (row >= 0 && std::find(wanted.begin(), wanted.end(), user) != wanted.end())
                m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        }
    }
    m_list.EndFill(TRUE);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelRequestBrowseUserDlg::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelDlg::InitResizeLayout(bFirstPass);
    PlaceControl(kListId, 0, 0, 1, 1, bFirstPass);
    PlaceControl(IDOK, 1, 1, 1, 1, bFirstPass);
    PlaceControl(IDCANCEL, 1, 1, 1, 1, bFirstPass);
}

void CVantrelRequestBrowseUserDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    std::vector<int> rows;
    m_list.GetSelectedRows(rows);
    std::sort(rows.begin(), rows.end());
    if (rows.empty())
    {
        SetError(kNothingSelected, 0, 0, 0, FALSE, FALSE);
        return;
    }
    if (!m_bMultiple)
        rows.resize(1);
    CString chosen;
    for (const int row : rows)
        chosen += m_list.GetItemText(row, 0) + "; ";
    m_strChosen = chosen.Left(chosen.GetLength() - 2);
    CVantrelDlg::OnOK();
}

void CVantrelRequestBrowseUserDlg::OnListDoubleClick(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    if (IsBusy())
        return;
    UpdateData(TRUE);
    OnOK();
}

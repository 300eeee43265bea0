#include "VKWizAddValueDlg.h"

#include "CDataExchange.h"
#include "CEdit.h"
#include "VKWizData.h"
#include "VKWizIds.h"
#include "VKWizJobSelection.h"

IMPLEMENT_DYNAMIC(CVKWizAddValueDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVKWizAddValueDlg, CVantrelDlg)
ON_BN_CLICKED(VKWizIds::kAddValue, OnAdd)
ON_BN_CLICKED(VKWizIds::kAddClose, OnClose)
END_MESSAGE_MAP()

CVKWizAddValueDlg::CVKWizAddValueDlg(UINT nTemplate, const CString& system, CVKWizJobSelection* page, CWnd* parent,
                                     int type, const CString& prompt, int maxCharacters, BOOL addTip)
    : CVantrelDlg(nTemplate, system, parent), m_pPage(page), m_iType(type), m_strPrompt(prompt),
      m_nMaxCharacters(maxCharacters), m_bAddTip(addTip)
{
}

BOOL CVKWizAddValueDlg::OnInitDialog()
{
    SetSmallIcon(VKWizIds::kAddDialogIcon);
    const BOOL result = CVantrelDlg::OnInitDialog();
    // The template's title with the system's name.
    SetTitleWithSystem(CString());
    return result;
}

BOOL CVKWizAddValueDlg::DoInit()
{
    const BOOL result = CVantrelDlg::DoInit();
    AddToolTip(VKWizIds::kAddLabel, m_strPrompt, 0);
    AddToolTip(VKWizIds::kAddField, m_strPrompt, 0);
    if (m_bAddTip)
        AddToolTip(VKWizIds::kAddValue, kAddTip, 0);
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(VKWizIds::kAddField)))
        edit->LimitText(m_nMaxCharacters);
    UpdateData(FALSE);
    return result;
}

void CVKWizAddValueDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate)
        GetDlgItemText(VKWizIds::kAddField, m_strValue);
    else
        SetDlgItemText(VKWizIds::kAddField, m_strValue);
}

void CVKWizAddValueDlg::ReadValue()
{
    UpdateData(TRUE);
    m_strValue.Trim();
    m_strValue.MakeUpper();
}

void CVKWizAddValueDlg::Refuse(const CString& caption, const CString& text, BOOL focus)
{
    m_strRefusalCaption = caption;
    m_strRefusal = text;
    ShowMessageBox(GetSafeHwnd(), text, MB_OK, caption, 2, focus ? VKWizIds::kAddField : 0, FALSE);
    if (CWnd* field = focus ? GetDlgItem(VKWizIds::kAddField) : nullptr)
        field->SetFocus();
}

void CVKWizAddValueDlg::OnAdd()
{
    if (!GetSafeHwnd() || !m_pPage)
        return;
    m_strRefusalCaption.Empty();
    m_strRefusal.Empty();
    SetError("", 0, 0, 0, FALSE, FALSE);
    ReadValue();
    CString caption;
    CString text;
    BOOL focus = TRUE;
    if (!CheckFirst(caption, text))
        return Refuse(caption, text, TRUE);
    const BOOL full = m_pPage->CountEntriesOfType(CVKWizData::SelectionTypeText(m_iType)) >= kMostEntries;
    if (CountFirst() && full)
        return Refuse(kFullCaption, kFullText, TRUE);
    if (!CheckValue(caption, text, focus))
        return Refuse(caption, text, focus);
    if (full)
        return Refuse(kFullCaption, kFullText, TRUE);
    if (Append() && WritesBack())
        UpdateData(FALSE);
}

void CVKWizAddValueDlg::OnClose()
{
    ShowWindow(SW_HIDE);
}

void CVKWizAddValueDlg::OnCancel()
{
    OnClose();
}

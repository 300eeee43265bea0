#include "CDialog.h"

#include "CButton.h"
#include "CEdit.h"
#include "DialogUnits.h"
#include "ModalOwner.h"
#include "PlatformLog.h"
#include "ResourceLibrary.h"
#include "TemplateControls.h"

#include <QtCore/QEventLoop>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BOOL CDialog::CreateFromTemplate(UINT templateId, CWnd* parent, bool modal)
{
    const auto set = resources::CurrentResources();
    const resources::DialogTemplate* dialog = set ? resources::FindDialog(*set, templateId) : nullptr;
    if (!dialog)
    {
        platform::Log(platform::LogLevel::Error, CString::Formatted("no dialog template %u", templateId).GetString(),
                      __FILE__, __LINE__, "CDialog::CreateFromTemplate");
        return FALSE;
    }
    m_nIDTemplate = templateId;
    return CreateFromTemplate(*dialog, parent, modal);
}

BOOL CDialog::CreateFromTemplate(const resources::DialogTemplate& templ, CWnd* parent, bool modal)
{
    const resources::DialogTemplate* dialog = &templ;
    m_bModal = modal;
    m_bEnded = false;
    m_nResult = IDCANCEL;
    const QFont font = resources::DialogFont(dialog->fontPoints, dialog->fontFace);
    const resources::DialogBaseUnits base = resources::BaseUnitsOfFont(font);
    const RECT pixels = resources::DialogUnitsToPixels(dialog->rect, base);
    DWORD style = dialog->style & ~WS_VISIBLE;
    const bool child = ((style & WS_CHILD) || m_bChildDialog) && !modal;
    if (child)
        style = (style & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU)) | WS_CHILD;
    if (!child)
        style &= ~WS_CHILD;
    if (!CreateEx(dialog->exStyle, "#32770", dialog->caption.toUtf8().constData(), style, pixels, parent, 0))
        return FALSE;
    CreateTemplateControls(*dialog, this, m_nBaseX, m_nBaseY);
    if (!child && (dialog->style & DS_CENTER || modal))
        CenterWindow(parent);
    DispatchWidgetMessage(WM_INITDIALOG, 0, 0);
    m_bInInitDialog = true;
    const BOOL setFocus = OnInitDialog();
    m_bInInitDialog = false;
    if (setFocus)
        if (CWnd* first = GetNextDlgTabItem(nullptr))
            first->SetFocus();
    if (modal && !child && GetWidget())
        platform::MakeModalTo(GetWidget(), platform::ModalOwnerOf(parent));
    if (m_hWnd && !m_bEnded && ((dialog->style & WS_VISIBLE) || modal))
        ShowWindow(SW_SHOW);
    return m_hWnd != nullptr;
}

INT_PTR CDialog::DoModal()
{
    CWnd* parent = m_pParentWnd;
    if (!CreateFromTemplate(m_nIDTemplate, parent, true))
        return -1;
    return RunModalLoop();
}

INT_PTR CDialog::RunModalLoop()
{
    QWidget* widget = GetWidget();
    if (!widget)
        return -1;
    if (widget->windowModality() == Qt::NonModal)
    {
        // Modality takes effect only from the next show.
        widget->hide();
        platform::MakeModalTo(widget, platform::ModalOwnerOf(m_pParentWnd));
    }
    if (!m_bEnded)
    {
        QEventLoop loop;
        m_pLoop = &loop;
        widget->show();
        loop.exec(QEventLoop::DialogExec);
        m_pLoop = nullptr;
    }
    const int result = m_nResult;
    DestroyWindow();
    m_bModal = false;
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    if (parent)
        m_pParentWnd = parent;
    return CreateFromTemplate(templateId, m_pParentWnd, false);
}

void CDialog::EndDialog(int result)
{
    m_nResult = result;
    m_bEnded = true;
    if (GetWidget())
        GetWidget()->hide();
    if (m_pLoop)
        m_pLoop->exit(result);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A modal dialog destroyed by someone else ends its loop as cancelled.
    if (message == WM_DESTROY && m_pLoop)
    {
        if (!m_bEnded)
            m_nResult = IDCANCEL;
        m_bEnded = true;
        m_pLoop->exit(m_nResult);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_CLOSE)
        return CWnd::DefWindowProc(message, wParam, lParam);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (cancel && !cancel->IsWindowEnabled())
        return 0;
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
    return 0;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return exchange.m_bFailed ? FALSE : TRUE;
}

BOOL CDialog::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (CWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    if (code != CN_COMMAND || (id != static_cast<UINT>(IDOK) && id != static_cast<UINT>(IDCANCEL)))
        return FALSE;
    if (handlerInfo)
    {
        handlerInfo->pTarget = this;
        return TRUE;
    }
    if (id == static_cast<UINT>(IDOK))
        OnOK();
    else
        OnCancel();
    return TRUE;
}

void CDialog::MapDialogRect(LPRECT rect) const
{
    if (rect)
        *rect = resources::DialogUnitsToPixels(*rect, resources::DialogBaseUnits{m_nBaseX, m_nBaseY});
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (!control)
        return;
    control->SetFocus();
    if (auto* edit = dynamic_cast<CEdit*>(control))
        edit->SetSel(0, -1);
}

void CDialog::NextDlgCtrl()
{
    GotoDlgCtrl(GetNextDlgTabItem(GetFocus(), FALSE));
}
void CDialog::PrevDlgCtrl()
{
    GotoDlgCtrl(GetNextDlgTabItem(GetFocus(), TRUE));
}

UINT CDialog::GetDefID() const
{
    for (CWnd* child : GetChildren())
        if (auto* button = dynamic_cast<CButton*>(child); button && button->GetButtonStyle() == BS_DEFPUSHBUTTON)
            return static_cast<UINT>(button->GetDlgCtrlID());
    return static_cast<UINT>(IDOK);
}

BOOL CDialog::HandleMnemonic(UINT key)
{
    const QChar wanted = QChar(static_cast<char16_t>(key)).toLower();
    const auto children = GetChildren();
    for (size_t i = 0; i < children.size(); ++i)
    {
        CString text;
        children[i]->GetWindowText(text);
        const int amp = text.Q().indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= text.GetLength() || text.Q().at(amp + 1).toLower() != wanted)
            continue;
        if (!children[i]->IsWindowVisible() || !children[i]->IsWindowEnabled())
            continue;
        if (auto* button = dynamic_cast<CButton*>(children[i]); button && button->GetButtonStyle() != BS_GROUPBOX)
        {
            button->SetFocus();
            button->Click();
            return TRUE;
        }
        // A label's mnemonic moves to the control after it.
        for (size_t j = i + 1; j < children.size(); ++j)
            if (children[j]->GetStyle() & WS_TABSTOP)
            {
                GotoDlgCtrl(children[j]);
                return TRUE;
            }
    }
    return FALSE;
}

BOOL CDialog::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN || !m_hWnd)
        return CWnd::PreTranslateMessage(message);
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    CWnd* focus = CWnd::FromHandle(message->hwnd);
    // The dialog's keys cover the dialog and its children: a key of another window it
    // owns, such as its open pop-up menu, is that window's.
    if (focus && focus != this && focus->GetWidget() && GetWidget() &&
        focus->GetWidget()->window() != GetWidget()->window())
        return CWnd::PreTranslateMessage(message);
    switch (message->wParam)
    {
    case VK_ESCAPE:
    {
        CWnd* cancel = GetDlgItem(IDCANCEL);
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
        return TRUE;
    }
    case VK_RETURN:
    {
        if (auto* edit = dynamic_cast<CEdit*>(focus); edit && (edit->GetStyle() & ES_WANTRETURN))
            return FALSE;
        if (auto* button = dynamic_cast<CButton*>(focus);
            button && (button->GetButtonStyle() == BS_PUSHBUTTON || button->GetButtonStyle() == BS_DEFPUSHBUTTON))
        {
            button->Click();
            return TRUE;
        }
        const UINT id = GetDefID();
        CWnd* button = GetDlgItem(static_cast<int>(id));
        if (button && !button->IsWindowEnabled())
            return TRUE;
        SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                    reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
        return TRUE;
    }
    case VK_TAB:
        if (modifiers & Qt::ControlModifier)
            return FALSE;
        GotoDlgCtrl(GetNextDlgTabItem(focus && IsChild(focus) ? focus : nullptr, (modifiers & Qt::ShiftModifier) != 0));
        return TRUE;
    default:
        if ((modifiers & Qt::AltModifier) && message->wParam >= '0' && message->wParam <= 'Z')
            return HandleMnemonic(static_cast<UINT>(message->wParam));
        return CWnd::PreTranslateMessage(message);
    }
}

void CDialogEx::SetBackgroundColor(COLORREF color, BOOL repaint)
{
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    if (repaint)
        widget->update();
}

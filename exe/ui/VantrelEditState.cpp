#include "VantrelEditState.h"

#include "EditContextMenu.h"
#include "EditPositionText.h"

#include "CCmdUI.h"
#include "CEdit.h"

void CVantrelEditState::UpdateCharPane(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetText(m_strCharText.GetString());
}

void CVantrelEditState::UpdateLinePane(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetText(m_strLineText.GetString());
}

void CVantrelEditState::ReadPositions(CEdit& edit, bool richEdit)
{
    if (!edit.GetSafeHwnd())
        return;
    const EditPositions positions = ReadEditPositions(edit, richEdit);
    m_nFirstVisibleLine = positions.firstVisibleLine;
    m_nLastVisibleLine = positions.lastVisibleLine;
    m_nLineCount = positions.lineCount;
    m_nSelStartLine = positions.selStartLine;
    m_nSelEndLine = positions.selEndLine;
    m_strCharText = positions.charText;
    m_strLineText = positions.lineText;
}

void CVantrelEditState::ShowContextMenu(CEdit& edit, bool richEdit, CWnd* window, CPoint point,
                                        const std::function<void(CMenu&)>& extend)
{
    const HWND self = edit.GetSafeHwnd();
    const HWND target = window ? window->GetSafeHwnd() : nullptr;
    const UINT chosen = RunEditContextMenu(edit, richEdit, point, m_strLink, extend);
    // The handle first: the object may be gone with its window.
    if (chosen == 0 || !IsWindow(self) || m_bDestroyed || !IsWindow(target))
        return;
    if (CWnd* receiver = CWnd::FromHandle(target))
        receiver->SendMessage(WM_COMMAND, chosen, 0);
}

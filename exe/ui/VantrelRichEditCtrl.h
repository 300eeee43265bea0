#pragma once
// The program's rich edit control: the edit control's context menu and position
// texts, the wheel by every line of every notch, a read-only look and a command that
// selects the lines in view.
#include "CRichEditCtrl.h"
#include "VantrelEditState.h"

#include <functional>
#include <vector>

class IVantrelWindow;

class CVantrelRichEditCtrl : public CRichEditCtrl, public CVantrelEditState
{
    DECLARE_DYNAMIC(CVantrelRichEditCtrl)
public:
    // The first value is kept and not used; the second is ignored.
    explicit CVantrelRichEditCtrl(int nValue = 0, int = 0);
    ~CVantrelRichEditCtrl() override;

    virtual void UpdatePositionText() { ReadPositions(*this, true); }
    // From the start of the first line in view to the start of the last one, the view
    // kept where it is.
    void SelectVisibleLines();
    // Read-only on a grey ground, or editable on white; returns the flag.
    BOOL SetReadOnlyLook(BOOL readOnly);

    // Items the owner adds to the context menu, below the edit commands; their commands
    // go to the owner (the control's parent).
    struct OwnerMenuItem
    {
        UINT nId;
        CString strText;
    };
    void SetOwnerMenuItems(std::vector<OwnerMenuItem> items) { m_ownerMenuItems = std::move(items); }
    // The owner's own context menu instead of the edit menu (point in screen coordinates,
    // -1, -1 from the keyboard), and what the owner checks before each mouse move.
    void SetContextMenuHook(std::function<void(CPoint)> hook) { m_contextMenuHook = std::move(hook); }
    void SetMouseMoveHook(std::function<void()> hook) { m_mouseMoveHook = std::move(hook); }

    int m_nValue;
    void* m_pUnused = nullptr;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnContextMenu(CWnd* window, CPoint point);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnVScroll(UINT code, UINT position, CWnd* bar);
    void OnHScroll(UINT code, UINT position, CWnd* bar);
    void OnMouseMove(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // Scrolls back so that the first line in view is the line given.
    void KeepFirstVisibleLine(int line);
    IVantrelWindow* MessageWindow() const;
    std::vector<OwnerMenuItem> m_ownerMenuItems;
    std::function<void(CPoint)> m_contextMenuHook;
    std::function<void()> m_mouseMoveHook;
};

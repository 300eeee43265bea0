#pragma once
// A toolbar on QToolBar: buttons by command id from the resource library's toolbar,
// separators, and edit-box buttons (an edit control with the command's id). A click
// sends WM_COMMAND to the owner. The bitmap of the toolbar's id, when there is one, is a
// strip of one cell per button (separators take none); pixels of kStripMask are clear.
// A button AddButton declines keeps its cell unused.
#include "CControlBar.h"
#include "ResourceSet.h"

#include <QtGui/QImage>

#include <vector>

class CEdit;
class QAction;

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    static constexpr COLORREF kStripMask = RGB(255, 0, 255);

    virtual BOOL LoadToolBar(UINT id);
    int GetCount() const;
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    void SetButtonText(int index, const char* text);
    // An edit box in place of the button at the index (or at the end); its window has
    // the command's id.
    CEdit* InsertEditBox(int index, UINT id, int width);
    CEdit* GetEditBox(UINT id) const;
    BOOL IsButtonEnabled(UINT id) const;
    BOOL IsButtonChecked(UINT id) const;
    void PressButton(UINT id);
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    CString GetWindowClassName() const override { return "ToolbarWindow32"; }
    // The cells of the id's bitmap strip, each width × height; an empty list (logged)
    // when the bitmap is missing or unusable.
    static std::vector<QImage> LoadStripCells(UINT id, int width, int height);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    QAction* Action(UINT id) const;
    // A button (a separator for id 0) before the index, or at the end.
    virtual QAction* AddButton(UINT id, int index);

private:
    // The cells go to the template's buttons in order; made[i] is the action of button i
    // (null when it was left out).
    void LoadButtonImages(UINT id, const resources::ToolbarTemplate& bar, const std::vector<QAction*>& made);
};

#pragma once
// The look of the bars, tabs, captions and tips: one replaceable drawing object per
// process. Every bar, tab control, caption bar and tooltip of the layer draws through
// GetInstance(); the program's manager derives from the …Windows7 class and overrides
// the hooks it draws differently. Qt has no window theme, so the layer's own drawing
// stands in for the theme parts (tab close buttons, tooltips, caption buttons).
#include "CObject.h"
#include "CRect.h"
#include "CString.h"
#include "Gdi.h"

class CDC;
class CWnd;
class CBrush;
class CControlBar;
class CMFCToolBarButton;
class CMFCTabCtrl;
class CMFCCaptionBar;
class CMFCToolTipCtrl;
using CBasePane = CControlBar;
using CMFCBaseTabCtrl = CMFCTabCtrl;

class CMFCVisualManager : public CObject
{
    DECLARE_DYNCREATE(CMFCVisualManager)
public:
    enum AFX_BUTTON_STATE
    {
        ButtonsIsRegular,
        ButtonsIsPressed,
        ButtonsIsHighlighted
    };

    CMFCVisualManager() = default;
    ~CMFCVisualManager() override = default;
    static CMFCVisualManager* GetInstance();
    // The manager stays with the caller; null restores the layer's own.
    static void SetInstance(CMFCVisualManager* manager);
    // A manager of the run-time class becomes the process's, owned by the layer (the one
    // before it is deleted); FALSE when the class is no visual manager.
    static BOOL SetDefaultManager(const CRuntimeClass* managerClass);

    // Bars.
    virtual void OnFillBarBackground(CDC* dc, CBasePane* bar, CRect client, CRect clip, BOOL ncArea = FALSE);
    // Regular buttons stay flat; highlighted and pressed ones get a frame.
    virtual void OnFillButtonInterior(CDC* dc, CMFCToolBarButton* button, CRect rect, AFX_BUTTON_STATE state);
    virtual void OnDrawButtonBorder(CDC* dc, CMFCToolBarButton* button, CRect rect, AFX_BUTTON_STATE state);
    virtual void OnDrawSeparator(CDC* dc, CBasePane* bar, CRect rect, BOOL horizontal);
    // Toolbars get a rounded window region when the manager asks for one.
    virtual BOOL IsToolbarRoundShape(CWnd*) const { return FALSE; }

    // Caption bars.
    virtual void OnDrawCaptionBarInfoArea(CDC* dc, CMFCCaptionBar* bar, CRect rect);
    // The colour the caller draws the button's label in, -1 for no change.
    virtual COLORREF OnFillCaptionBarButton(CDC* dc, CMFCCaptionBar* bar, CRect rect, BOOL pressed, BOOL highlighted,
                                            BOOL disabled, BOOL hasDropDownArrow, BOOL isSystemButton);
    virtual void OnDrawCaptionBarButtonBorder(CDC* dc, CMFCCaptionBar* bar, CRect rect, BOOL pressed, BOOL highlighted,
                                              BOOL disabled, BOOL hasDropDownArrow, BOOL isSystemButton);

    // Tabs.
    virtual void OnEraseTabsArea(CDC* dc, CRect rect, const CMFCBaseTabCtrl* tabWnd);
    // The border docking panes' tab controls keep around their window area.
    virtual int GetDockingTabsBordersSize() { return 3; }
    virtual void OnDrawTab(CDC* dc, CRect tabRect, int tab, BOOL active, const CMFCBaseTabCtrl* tabWnd);
    virtual void OnFillTab(CDC* dc, CRect fillRect, CBrush* fill, int tab, BOOL active, const CMFCBaseTabCtrl* tabWnd);
    virtual void OnDrawTabContent(CDC* dc, CRect tabRect, int tab, BOOL active, const CMFCBaseTabCtrl* tabWnd,
                                  COLORREF textColor);
    virtual void OnDrawTabCloseButton(CDC* dc, CRect rect, const CMFCBaseTabCtrl* tabWnd, BOOL highlighted,
                                      BOOL pressed, BOOL disabled);

    // Tips and popups.
    virtual void OnFillToolTip(CDC* dc, CMFCToolTipCtrl* toolTip, CRect rect, COLORREF& textColor, COLORREF& lineColor);
    virtual void OnDrawPopupBorder(CDC* dc, CRect rect);

    // Non-client captions the layer draws for frameless windows.
    virtual void DrawNcBtn(CDC* dc, const CRect& rect, UINT systemCommand, AFX_BUTTON_STATE state, BOOL small,
                           BOOL active, BOOL mdi = FALSE);
    virtual void DrawNcText(CDC* dc, CRect& rect, const CString& title, BOOL active, BOOL rightToLeft, BOOL centred,
                            BOOL glass = FALSE, int glowSize = 0, COLORREF glassTextColor = (COLORREF)-1);

    // Fill every tab, also those without a colour of their own.
    BOOL m_bAlwaysFillTab = FALSE;
};

class CMFCVisualManagerOfficeXP : public CMFCVisualManager
{
    DECLARE_DYNCREATE(CMFCVisualManagerOfficeXP)
};

class CMFCVisualManagerWindows : public CMFCVisualManagerOfficeXP
{
    DECLARE_DYNCREATE(CMFCVisualManagerWindows)
};

class CMFCVisualManagerWindows7 : public CMFCVisualManagerWindows
{
    DECLARE_DYNCREATE(CMFCVisualManagerWindows7)
};

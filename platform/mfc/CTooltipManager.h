#pragma once
// The application's tooltip settings: per kind of tooltip (AFX_TOOLTIP_TYPE_* bits) the
// run-time class and the parameters the layer's tooltips are made with.
#include "CMFCToolTipCtrl.h"

#include <map>

constexpr UINT AFX_TOOLTIP_TYPE_DEFAULT = 0x0001;
constexpr UINT AFX_TOOLTIP_TYPE_TOOLBAR = 0x0002;
constexpr UINT AFX_TOOLTIP_TYPE_TAB = 0x0004;
constexpr UINT AFX_TOOLTIP_TYPE_MINIFRAME = 0x0008;
constexpr UINT AFX_TOOLTIP_TYPE_DOCKBAR = 0x0010;
constexpr UINT AFX_TOOLTIP_TYPE_EDIT = 0x0020;
constexpr UINT AFX_TOOLTIP_TYPE_BUTTON = 0x0040;
constexpr UINT AFX_TOOLTIP_TYPE_TOOLBOX = 0x0080;
constexpr UINT AFX_TOOLTIP_TYPE_PLANNER = 0x0100;
constexpr UINT AFX_TOOLTIP_TYPE_RIBBON = 0x0200;
constexpr UINT AFX_TOOLTIP_TYPE_CAPTIONBAR = 0x0400;
constexpr UINT AFX_TOOLTIP_TYPE_ALL = 0xFFFF;

class CTooltipManager
{
public:
    void SetTooltipParams(UINT types, const CRuntimeClass* tooltipClass = nullptr,
                          const CMFCToolTipInfo* params = nullptr);
    // A tooltip of the kind's class and parameters for the parent; FALSE when none could
    // be made. DeleteToolTip destroys and frees it.
    BOOL CreateToolTip(CToolTipCtrl*& toolTip, CWnd* parent, UINT type);
    static void DeleteToolTip(CToolTipCtrl*& toolTip);
    const CMFCToolTipInfo* GetParams(UINT type) const;

private:
    struct Setting
    {
        const CRuntimeClass* tooltipClass = nullptr;
        CMFCToolTipInfo params;
        bool hasParams = false;
    };
    std::map<UINT, Setting> m_settings;
};

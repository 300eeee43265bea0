#include "CTooltipManager.h"

void CTooltipManager::SetTooltipParams(UINT types, const CRuntimeClass* tooltipClass, const CMFCToolTipInfo* params)
{
    for (UINT bit = 1; bit && bit <= AFX_TOOLTIP_TYPE_CAPTIONBAR; bit <<= 1)
        if (types & bit)
        {
            Setting& setting = m_settings[bit];
            setting.tooltipClass = tooltipClass;
            setting.hasParams = params != nullptr;
            setting.params = params ? *params : CMFCToolTipInfo();
        }
}

const CMFCToolTipInfo* CTooltipManager::GetParams(UINT type) const
{
    auto found = m_settings.find(type);
    return found != m_settings.end() && found->second.hasParams ? &found->second.params : nullptr;
}

BOOL CTooltipManager::CreateToolTip(CToolTipCtrl*& toolTip, CWnd* parent, UINT type)
{
    toolTip = nullptr;
    if (!parent)
        return FALSE;
    auto found = m_settings.find(type);
    const Setting* setting = found != m_settings.end() ? &found->second : nullptr;
    CToolTipCtrl* made = nullptr;
    if (setting && setting->tooltipClass)
    {
        CObject* object = setting->tooltipClass->CreateObject();
        made = dynamic_cast<CToolTipCtrl*>(object);
        if (!made)
            delete object;
    }
    if (!made)
        made = new CMFCToolTipCtrl(setting && setting->hasParams ? &setting->params : nullptr);
    else if (auto* feature = dynamic_cast<CMFCToolTipCtrl*>(made); feature && setting->hasParams)
        feature->SetParams(&setting->params);
    if (!made->Create(parent))
    {
        delete made;
        return FALSE;
    }
    toolTip = made;
    return TRUE;
}

void CTooltipManager::DeleteToolTip(CToolTipCtrl*& toolTip)
{
    if (!toolTip)
        return;
    if (toolTip->GetSafeHwnd())
        toolTip->DestroyWindow();
    delete toolTip;
    toolTip = nullptr;
}

#include "CDocTemplate.h"
#include "CMenu.h"
#include "ResourceLibrary.h"

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                                     const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, documentClass, frameClass, viewClass)
{
    const auto set = resources::CurrentResources();
    if (!set || !resources::FindMenu(*set, resourceId))
        return;
    auto* menu = new CMenu;
    if (menu->LoadMenu(resourceId))
        m_hMenuShared = menu->GetSafeHmenu();
    else
        delete menu;
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    delete reinterpret_cast<CMenu*>(m_hMenuShared);
}

// CPexCollection: the split of the collection, which its report definition does.
#include "PexCollection.h"

#include "AppWndLink.h"
#include "CWnd.h"
#include "PexDataDefinition.h"

#include <memory>

void CPexCollection::SplitCollection()
{
    IVantrelWindow* owner = GetOwnerWindow();
    if (!owner || !IsWindow(owner->GetWindowHandle()))
        owner = GetAppWnd();
    CWnd* parent = owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr;
    std::unique_ptr<CVantrelQueryDefinition> definition(CreateDefinition());
    if (auto* trace = dynamic_cast<CPexDataDefinition*>(definition.get()))
        trace->SplitCollection(parent, GetSystem(), m_strLib, m_strName, m_strVRM);
}

#include "GraphViewHost.h"

#include "VantrelQueryDefinition.h"

CVantrelGraphDefinition* IGraphViewHost::GetGraphDefinition()
{
    CVantrelQueryDefinition* report = GetQueryDefinition();
    return report ? report->m_pGraphDefinition : nullptr;
}

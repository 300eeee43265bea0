#pragma once
// The report definition of temporary-storage collections: the shared query definition
// under the component's type, whose row menu sets the catalogue's reports apart.
#include "VantrelQueryDefinition.h"

class CTmpStgDataDefinition : public CVantrelQueryDefinition
{
    DECLARE_DYNCREATE(CTmpStgDataDefinition)
public:
    static constexpr int kComponentType = 16;

    CTmpStgDataDefinition();
    explicit CTmpStgDataDefinition(CVantrelQueryDefinition* source);

    CTmpStgDataDefinition* Clone() { return new CTmpStgDataDefinition(this); }
    CVantrelQueryDefinition* CreateNewDefinition() override { return Clone(); }
    void AddComponentMenus(HMENU menu, CVirtualDataManager* manager) override;
};

// Registers the definition for the component's reports and its copier.
void InstallTmpStgDefinitions();

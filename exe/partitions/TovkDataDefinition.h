#pragma once
// The report definition of console data: the shared query definition under the Frestel
// connections component, whose plain SQL serves as its parameterised SQL and whose menus
// carry no report-catalogue entries.
#include "VantrelQueryDefinition.h"

class CTovkDataDefinition : public CVantrelQueryDefinition
{
    DECLARE_DYNCREATE(CTovkDataDefinition)
public:
    static constexpr int kComponentType = 3;

    CTovkDataDefinition();
    explicit CTovkDataDefinition(CVantrelQueryDefinition* source);

    CVantrelQueryDefinition* CreateNewDefinition() override { return new CTovkDataDefinition(this); }
    // Without a parameterised SQL the SQL text is it; then the tokens are filled.
    BOOL PrepareDefinition() override;
    void AddComponentMenus(HMENU, CVirtualDataManager*) override {}
};

// Registers the definition's copier and its class for the component's reports.
void InstallTovkDefinitions();

#pragma once
// The report definition of the workstation watcher's host tables: the shared query
// definition under the watcher's component type.
#include "VantrelQueryDefinition.h"

class CHSKLDataDefinition : public CVantrelQueryDefinition
{
    DECLARE_DYNCREATE(CHSKLDataDefinition)
public:
    static constexpr int kComponentType = 24;

    CHSKLDataDefinition();
    CHSKLDataDefinition(const CString& system, const CString& library, const CString& file, const CString& member);
    explicit CHSKLDataDefinition(CVantrelQueryDefinition* source);

    CVantrelQueryDefinition* CreateNewDefinition() override { return new CHSKLDataDefinition(this); }
    // A month (YYYY_MM) is no member name: it goes into the table names it ends before the
    // base fills the other markers.
    BOOL PrepareDefinition() override;

    // "2025_04": four digits, "_" and two digits.
    static bool IsMonth(const CString& text);
};

// Registers the definition for the component's reports and its copier.
void InstallHSKLDefinitions();

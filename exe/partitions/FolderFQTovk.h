#pragma once
// A Tovk console's connection: its managed systems with their utilisation sample rate,
// type-model and serial, read live from the console over SSH, then the console
// collections of the analysis database.
#include "FolderFQConnection.h"

class CFolderFQTovk : public CFolderFQConnection
{
    DECLARE_DYNAMIC(CFolderFQTovk)
public:
    CFolderFQTovk(CFolder* parent, FrestelConnectionInfo record);

    void SetupListColumns(CVirtualList* list) override;
    UINT GetMenuId() override;
    BOOL BuildList() override;

    // One folder per Operating or Standby managed system, its rate and type from the
    // console's "lslparutil -r config" rows; FALSE when a row is empty.
    virtual BOOL BuildManagedSystems();
    // Column 1 of a managed system: the rate in minutes with one decimal.
    static CString RateText(const CString& seconds);
};

#pragma once
// The explorer tree of the disk-collection component: the navigation tree over the
// component's own root folder, shown as "Quexil".
#include "VantrelTreeView.h"

class CQuexilTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CQuexilTreeView)
public:
    static constexpr const char* kRootText = "Quexil";

    void OnInitialUpdate() override;

protected:
    // Makes the summary tables of the selected disk collection.
    // The wizard: a start for the selected library or definition, a new definition, a
    // change of the selected definition (DiskWizardCommands.cpp).
    void OnStartCollection();
    void OnAddDefinition();
    void OnChangeDefinition();
    DECLARE_MESSAGE_MAP()
};

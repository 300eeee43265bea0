#pragma once
// The explorer list of the disk-collection component: the explorer list for component
// type 7, with the summarise command of the selected disk collections.
#include "VantrelListView.h"

class CQuexilListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CQuexilListView)

protected:
    void OnSummarize();
    // A new definition and a change of the selected one in the wizard (DiskWizardCommands.cpp);
    // the start command is the explorer list's own.
    void OnAddDefinition();
    void OnChangeDefinition();
    DECLARE_MESSAGE_MAP()
};

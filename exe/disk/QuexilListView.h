#pragma once
// The explorer list of the disk-collection component: the explorer list for component
// type 7, with the definition wizard commands.
#include "VantrelListView.h"

class CQuexilListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CQuexilListView)

protected:
    // A new definition and a change of the selected one in the wizard (DiskWizardCommands.cpp);
    // the start command is the explorer list's own.
    void OnAddDefinition();
    void OnChangeDefinition();
    DECLARE_MESSAGE_MAP()
};

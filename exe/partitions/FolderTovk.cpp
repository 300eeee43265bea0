#include "FolderTovk.h"

#include "ColumnDescriptions.h"
#include "FolderScheduledTasks.h"
#include "FolderTovkSubRoot.h"
#include "PartitionDataIds.h"
#include "TovkTables.h"

IMPLEMENT_DYNAMIC(CFolderTovk, CFolderDQRoot)

CFolderTovk::CFolderTovk(CFolder* parent, const CString& name)
    : CFolderDQRoot(parent, name, PartitionDataIds::kConnectionsComponentType)
{
    SetFolderType(kFolderType);
    CColumnDescriptions::LoadColumnDescriptions("LOCAL_VANTREL_HW", CString());
}

BOOL CFolderTovk::BuildList()
{
    // The console's live data set: its lslparutil settings.
    AddChild(new CFolderTovkSubRoot(this, TovkTables::kSampleRates, CString(), GetSystem() + "_LIVE", true), -1);
    CFolderDQRoot::BuildList();
    AddChild(new CFolderScheduling(this), -1);
    return TRUE;
}

void CFolderTovk::SetPartitionSystem(const CString& system)
{
    SetSystemName(system, CString());
}

void CFolderTovk::SetSampleRate(int rate)
{
    TovkFolders::RunConsoleCommand(GetSystem(), -1, TovkFolders::SampleRateCommand(rate, CString()),
                                   "SetSampleRate.txt");
}

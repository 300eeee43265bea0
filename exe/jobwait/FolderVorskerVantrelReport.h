#pragma once
// One product report or graph of a job-wait collection's section (or one file of the
// collection in its output files): its definition knows the collection's job-wait state and
// is prepared from its catalogue entry through the collection.
#include "FolderVantrelReport.h"

class CFolderVorsk;
class CVorskDataDefinition;

class CFolderVorskerVantrelReport : public CFolderVantrelReport
{
    DECLARE_DYNAMIC(CFolderVorskerVantrelReport)
public:
    CFolderVorskerVantrelReport(CFolder* parent, const CReportCatalogEntry* entry);

    // A graph or a file of the collection shows an expand button in the tree.
    bool IsLeafInTree() override { return !m_bIsGraph && !m_bOutputFile; }
    CVantrelQueryDefinition* CreateDefinition() override;
    // TRUE when the definition is ready to run.
    virtual BOOL SetupDefinition(CVorskDataDefinition* definition);

    CFolderVorsk* m_pVorsk = nullptr;
    bool m_bActiveAtCreation = false;
};

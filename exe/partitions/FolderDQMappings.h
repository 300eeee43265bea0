#pragma once
// The Pellor-to-host disk mapping tables of the analysis host, the default one marked and
// the progress of those still being built.
#include "FolderDQSubRoot.h"

class CVantrelRPC;

// The building job's status (its job status, or its progress while its space reads), and
// whether it still runs.
CString MappingJobProgress(CVantrelRPC* session, const CString& job, const CString& space, bool& active);

class CFolderDQMappings : public CFolderDQSubRoot
{
    DECLARE_DYNAMIC(CFolderDQMappings)
public:
    explicit CFolderDQMappings(CFolder* parent);

    BOOL BuildList() override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetColumnSetVersion() const override { return "DQMappings_24_10_10"; }
    CString GetNameColumnCaption() const override { return "Disk mapping"; }
    UINT GetMenuId() override;
    bool IsLeafInTree() override { return true; }
};

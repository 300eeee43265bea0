#pragma once
// The repository of the job-wait component: the collections of every library whose name
// begins with QZKMDR, in one flat list, each with the library it lives in.
#include "FolderVorsker.h"

class CFolderVorskerRepository : public CFolderVorskerSubRoot
{
    DECLARE_DYNAMIC(CFolderVorskerRepository)
public:
    static constexpr int kFolderType = 70;
    static constexpr int kFirstRelease = 720;
    static constexpr const char* kLibraryPattern = "QZKMDR*";

    CFolderVorskerRepository(CFolder* root, int folderType);

    BOOL BuildList() override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetColumnSetVersion() const override;
    int GetImageIndex() const override;
};

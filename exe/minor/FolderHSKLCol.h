#pragma once
// One month of the workstation watcher's host tables (HSKLSUM_ and HSKLDTL_ of a library)
// as a collection: the job graphs open the job-pair dialog over the watcher's graphs; the
// job views and the search have no form for it yet.
#include "FolderCollection.h"

class CFolderHSKLCol : public CFolderCollection
{
    DECLARE_DYNAMIC(CFolderHSKLCol)
public:
    static constexpr int kFolderType = 307;
    static constexpr int kComponentType = 24;

    // The month as YYYY_MM; active for the month the watcher writes now.
    CFolderHSKLCol(CFolder* parent, const CString& month, const CString& library, bool active);

    // The watcher's catalogue sections, the output files and the user reports.
    BOOL BuildList() override;
    void GraphJobSummary(const CString& job) override;
    void GraphAllJobs() override;
    void SearchCollection(const CString& text, int number, const CString& other) override;
    int GetActiveFolderType(bool) const override { return kFolderType; }
};

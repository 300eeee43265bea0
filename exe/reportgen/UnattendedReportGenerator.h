#pragma once
// The unattended report generation of the command line: opens the component view of the
// request's system, finds the collection under its library in the tree and runs that
// collection's GenerateReports with the saved report list, without confirmations.
#include "ReportGeneratorLink.h"

class CFolderCollection;
class CVantrelTreeView;

class CUnattendedReportGenerator : public IReportGenerator
{
public:
    BOOL GenerateReports(const ReportGenerationRequest& request) override;
    // Registers the one generator of the process.
    static void Install();

private:
    // The collection's folder among the selected library's children; null when the library
    // lists no such collection before the wait ends.
    static CFolderCollection* FindCollection(CVantrelTreeView& tree, const CString& collection);
};

#pragma once
// The saved reports' tree: the navigation tree rooted at "Reports" over the reports
// directory (the setting RGReportDir), with the commands that choose that directory or set
// it back to its default.
#include "VantrelTreeView.h"

class CFolderReports;

class CReportsTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CReportsTreeView)
public:
    static constexpr const char* kRootText = "Reports";

    void OnInitialUpdate() override;
    CFolderReports* GetReportsRoot() const;

    // Asks for the reports directory: trailing backslashes and blanks dropped, a blank one
    // refused; it becomes the setting, the root's and the caption's.
    void OnSetLocation();
    void OnResetLocation();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void UseLocation(const CString& location);
};

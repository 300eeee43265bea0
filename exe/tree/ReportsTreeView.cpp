#include "ReportsTreeView.h"

#include "FolderSavedReports.h"
#include "LocalFolderLocation.h"
#include "VantrelPaths.h"

#include <QtCore/QDir>

IMPLEMENT_DYNCREATE(CReportsTreeView, CVantrelTreeView)

BEGIN_MESSAGE_MAP(CReportsTreeView, CVantrelTreeView)
ON_COMMAND(CFolderReports::kSetLocation, OnSetLocation)
ON_COMMAND(CFolderReports::kResetLocation, OnResetLocation)
END_MESSAGE_MAP()

namespace
{
constexpr int kReportsLocationIconId = 6405;
} // namespace

void CReportsTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderReports(nullptr, CString()); }, kRootText);
}

CFolderReports* CReportsTreeView::GetReportsRoot() const
{
    return dynamic_cast<CFolderReports*>(GetRootFolder());
}

void CReportsTreeView::OnSetLocation()
{
    if (IsBusy())
        return;
    CFolderReports* root = GetReportsRoot();
    const CString location =
        AskTreeLocation(*this, "CReportsTreeView::OnSetLocation",
                        "Set the path for the Generate Reports output used to another saved location.",
                        root ? root->m_strDirectory : CVantrelPaths::MapWindowsPath(CFolderReports::kDefaultLocation),
                        kReportsLocationIconId);
    if (location.IsEmpty())
        return;
    // One level, as the report run makes the rest.
    QDir().mkdir(location.Q());
    UseLocation(location);
}

void CReportsTreeView::OnResetLocation()
{
    if (!IsBusy())
        UseLocation(CFolderReports::kDefaultLocation);
}

void CReportsTreeView::UseLocation(const CString& location)
{
    CFolderReports* root = GetReportsRoot();
    MoveTreeToLocation(*this, "RGReportDir", root ? &root->m_strDirectory : nullptr, location);
}

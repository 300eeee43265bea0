#pragma once
// One log line of a session ("entry"), a list row only, with the screenshot the line
// names: shown in the screenshot viewer, its path copied, its picture deleted.
#include "FolderSubRoot.h"
#include "FoldersResourceIds.h"
#include "PropertySheetOwner.h"
#include "ThumbnailImageRecords.h"

#include <vector>

class CFolderSessionImage : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderSessionImage)
public:
    CFolderSessionImage(CFolder* parent, const SessionImageRecord& record);

    // The screenshot viewer with this entry alone.
    int DisplayProperties(IVantrelWindow* window) override;
    int Delete() override;
    int GetImageIndex() const override { return IDI_FOLDER_SESSION_ENTRY; }
    bool IsExplorable() override { return false; }
    bool IsLeafInTree() override { return false; }
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    bool CanEditFields() override { return false; }
    bool OpensOnDoubleClick() override { return true; }
    BOOL BuildList() override { return TRUE; }
    UINT GetMenuId() override;
    // The plain rules, then properties while the list has a selection and the path copy
    // for exactly one row.
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;

    void CopyPathToClipboard();
    // The entry's folder, screenshot and source location into the preview's record;
    // FALSE without one.
    BOOL FillPreviewRecord(ReportImageRecord* preview) const;
    // The screenshot's full path; the session folder when the line names none.
    CString GetImagePath() const;

    SessionImageRecord m_record;
};

// Opens the screenshot viewer over the entries, the first current, as a property-sheet
// view in the main frame; the owner's map keeps it. FALSE when none opened.
BOOL OpenScreenshotViewer(const std::vector<SessionImageRecord>& entries, CWnd* parent, CWnd* mainFrame,
                          IPropertySheetOwner* owner, SheetMap* sheets);

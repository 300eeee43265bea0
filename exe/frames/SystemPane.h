#pragma once
// What the frames ask of the search panes that list a host's live objects (the
// subsystems that make the panes implement it): the pane's system, the filter fields
// an opener fills, the new-window box, the working flag and the search. The library
// filter pane offers its own few operations.
#include "CString.h"

// The filter fields an opener fills before it runs a pane's search.
enum class SystemPaneField
{
    JobName,
    JobUser,
    JobNumber,
    JobText4,
    JobStatus,
    Library,
    Object,
    Type,
    Member,
    ExtraCondition,
    Sort,
    Path,
    User,
    Table,
    OutputQueue,
    UserData,
    SpooledFile,
};

// The combo and check-box states of the active-jobs pane.
enum class SystemPaneChoice
{
    ListKind,     // control 1298
    SecondCombo,  // control 1299
    JobsCheckBox, // control 7067
    // 1: the object locks pane lists the locks of one object.
    LocksByObject,
};

class ISystemPane
{
public:
    virtual ~ISystemPane() = default;
    // Makes the system the pane's current system.
    virtual void SetSystem(const CString& system) = 0;
    // Set while the pane works; its commands are greyed then.
    virtual BOOL IsWorking() const = 0;
    // Field texts become the controls' texts at the next UpdateData(FALSE). A value is
    // kept as text: the pane binds it into its statements, never pastes it.
    virtual void SetField(SystemPaneField field, const CString& text) = 0;
    virtual void SetChoice(SystemPaneChoice choice, int value) = 0;
    // Control 7061: the next search opens a new result window.
    virtual void SetNewWindow(BOOL newWindow) = 0;
    // The fields into the controls (FALSE) or back (TRUE).
    virtual BOOL UpdateData(BOOL saveAndValidate) = 0;
    // Starts the pane's search with its current fields.
    virtual void Search() = 0;
};

// A bookmark's filter values and navigation target, as the bookmark opener hands them to
// the library filter pane before its search.
struct LibFilterLinkValues
{
    // The bookmark is of a collection folder: the pane's own filters come back after it.
    bool bCollectionFolder = false;
    CString strLibrary;
    CString strCollection;
    CString strDesc;
    CString strOwner;
    CString strLPAR;
    int iOldData = 1;
    int iTargetId = 0;
    int iGraphId = 0;
    int iSrefNo = 0;
    CString strSqryCat;
    CString strSqryCatSub;
    CString strFolderType;
    CString strView;
    CString strFolder;
};

class ILibFilterPane
{
public:
    virtual ~ILibFilterPane() = default;
    virtual void SetSystem(const CString& system) = 0;
    virtual BOOL IsWorking() const = 0;
    // Selects the component by its display name.
    virtual void SetComponent(const CString& displayName) = 0;
    // Follows the explorer's selection (system, component, folder).
    virtual void SyncWithSelection() = 0;
    // The pane's two remembered texts.
    virtual void SetRememberedTexts(const CString& first, const CString& second) = 0;
    // Reads, checks and applies the pane's filter values to the explorer that shows its
    // results; with openWindow a window of the pane's component opens when none does, else
    // the values are only kept. FALSE when they were refused.
    virtual BOOL Apply(BOOL openWindow) = 0;
    virtual BOOL UpdateData(BOOL saveAndValidate) = 0;
    // The bookmark text and caption of the current library filter; FALSE when the pane
    // writes none.
    virtual BOOL GetViewInfo(CString& text, CString& caption)
    {
        (void)text, (void)caption;
        return FALSE;
    }
    // A bookmark's values for the next search (the pane remembers its own filters first).
    virtual void SetLinkValues(const LibFilterLinkValues& values) { (void)values; }
    // Opens a bookmark of the bookmarks manager as one typed into the pane; FALSE when the
    // pane opens none.
    virtual BOOL OpenBookmarkRecord(const CString& link)
    {
        (void)link;
        return FALSE;
    }
    // The bookmarks manager's selected bookmark in the pane's name, link and description
    // boxes, its file name and spare text kept with them.
    virtual void SetBookmarkBoxes(const CString& name, const CString& link, const CString& description,
                                  const CString& fileName, const CString& spare)
    {
        (void)name, (void)link, (void)description, (void)fileName, (void)spare;
    }
};

#pragma once
// One object of a host library as the explorer shows it (library, name, type, attribute):
// its folder type and menu by kind, and the commands on it that the views run after their
// own dialogs: copy and move queued, a new member of a physical file added at once.
#include "Folder.h"
#include "FolderKinds.h"
#include "Hook.h"

#include <functional>

class CFolderBaseMember;

class CFolderBaseObject : public CFolder, public IHostObjectFolder
{
    DECLARE_DYNAMIC(CFolderBaseObject)
public:
    static constexpr int kPhysicalFileType = 753;
    static constexpr int kLogicalFileType = 754;
    static constexpr int kDataAreaType = 756;
    static constexpr int kSaveFileType = 760;
    static constexpr int kOtherType = 761;
    static constexpr int kJobQueueType = 762;
    static constexpr int kOutputQueueType = 763;

    CFolderBaseObject(CFolder* parent, const CString& library, const CString& object, const CString& type,
                      const CString& attribute, const CString& description, const CString& sqlName,
                      const CString& members, const CString& rows);

    // The folder type of an object type and attribute.
    static int FolderTypeOf(const CString& type, const CString& attribute);
    // The queued commands: CRTDUPOBJ into the library (NEWOBJ(*OBJ) without a new name,
    // DATA(*YES) for files) and MOVOBJ, each with its completion text.
    static CString CopyCommand(const CString& library, const CString& object, const CString& type,
                               const CString& target, const CString& newName, CString& completion);
    static CString MoveCommand(const CString& library, const CString& object, const CString& type,
                               const CString& target, CString& completion);
    static CString AddMemberCommand(const CString& library, const CString& file, const CString& member,
                                    const CString& text);

    // IHostObjectFolder
    CString GetObjectLibrary() override { return m_strLibrary; }
    CString GetObjectName() override { return m_strObjectName; }
    CString GetObjectType() override { return m_strObjectType; }
    BOOL CopyObject(const CString& library, const CString& newName) override;
    BOOL MoveObject(const CString& library) override;
    BOOL AddMember() override;
    void CreateGraph() override;

    // A file lists its members (FolderBaseObjectMembers.cpp), an output queue its spooled
    // files (FolderBaseObjectSpooledFiles.cpp); other kinds have no children here.
    BOOL BuildList() override;
    // Files, job queues and output queues open to their contents; an alias, a view or an
    // index does not. An empty member count takes the row's NUMBER_PARTITIONS first.
    bool IsExplorable() override;
    // The tree shows no children under an object: the list does.
    bool IsLeafInTree() override { return true; }
    bool CanDisplay() override { return !IsExplorable(); }
    // The host object properties sheet on its General page; 0.
    int DisplayProperties(IVantrelWindow* window) override;
    // The viewer of the object's kind (FolderBaseObjectViewers.cpp): a report over one of the
    // host's SQL services, a file's data, the save-file dialog, else the properties sheet; 0.
    int Display() override;
    // The SQL report in a data viewer, unless the host is below the lowest release (720, 730).
    void OpenObjectReport(const CString& sql, const CString& title, int lowestRelease);
    void ViewDataArea();
    void ViewDataQueue();
    void ViewUserSpace();
    void ViewUserIndex();
    void ViewMessageFile();
    void ViewMessageQueue();
    void ViewJournalReceiver();
    // The objects pane's bookmark with this object's library, name and type, and its title
    // naming them; without the pane, the folder's own.
    CString GetViewInfo(CString& title) override;
    static CString ObjectViewInfo(CString text, CString& title, const CString& library, const CString& object,
                                  const CString& type, const CString& attribute);
    // The columns of the object's contents: a physical file's or table's member statistics, a
    // logical file's or view's text and creation time, none for other kinds.
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override;
    // Each object type keeps its own saved column layout.
    CString GetColumnSetVersion() const override;
    // The member list's statement over the host's table statistics.
    static CString MemberStatement(const CString& library, const CString& file);
    // A member row's statistics columns from the host's table statistics row, read by column.
    static void SetMemberStatistics(CFolderBaseMember& member, const std::function<CString(const char*)>& field);
    // A logical file's or view's members through the host's member list.
    BOOL BuildMemberListFromApi();
    // An output queue's spooled files through the host's spooled-file list; the columns of
    // that list's entries.
    BOOL ListSpooledFiles();
    static FolderFieldList* SpooledFileFields();
    // The columns of a job's own spooled files: those above without the job's.
    static FolderFieldList* JobSpooledFileFields();
    // The spooled files of the qualified job (26 characters) as children of the job's folder.
    static BOOL ListJobSpooledFiles(CFolder& job, const CString& qualifiedJob);
    bool CanCopyMove() override;
    bool CanRename() override { return CanCopyMove(); }
    bool CanClear() override;
    // The rename dialog, then RNMOBJ at once; TRUE when the host renamed the object.
    int Rename(const CString& name) override;
    // Queues the clear of a job, message or output queue or a save file.
    int Clear() override;
    bool CanDelete() override { return true; }
    // An SQL table, view, index or alias is dropped on the SQL queue; any other object gets
    // its type's delete command on the remote-command queue, when the host has that command.
    int Delete() override;
    // The delete command of an object type: DLTF, DLTQRY, DLTMOD, else DLT and the type.
    static CString DeleteCommandOf(const CString& type);
    bool HasProperties() override { return true; }
    bool CanEditFields() override { return true; }
    UINT GetMenuId() override;
    // A file of at most one member (an empty count is none) opens into the first data viewer
    // by default; other objects keep the caller's default.
    UINT DefaultMenuCommand(UINT defaultCommand);
    void BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand) override;
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;

    CString m_strObjectName;
    CString m_strSQLName;
    CString m_strObjectType;
    CString m_strAttribute;
    CString m_strDescription;
    CString m_strMemberCount;
    CString m_strRowCount;
    BOOL m_bSQLProcedure = FALSE;
    BOOL m_bSQLFunction = FALSE;

private:
    // An empty member count takes the row's NUMBER_PARTITIONS.
    void FillMemberCount();
    // "<type> <attribute>", as the not-available messages name the object's kind.
    CString KindText() const { return m_strObjectType + " " + m_strAttribute; }
};

// A bookmark text's key given the value (upper case) in place of its old one; the title has
// the old value replaced too, or, without it, the appended label and the value added.
void SetViewInfoKey(CString& text, CString& title, const char* key, const char* appended, CString value);

// The graph editor over an object's file, set by the graph subsystem when it installs;
// unset, the create-graph command opens nothing.
using ObjectGraphEditor = void(CFolderBaseObject& object);
platform::Hook<ObjectGraphEditor>& ObjectGraphEditorLink();

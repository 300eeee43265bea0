#pragma once
// The document of a component window and of each explorer folder: system, user,
// component type with its code and name, the search filters, the work-with kind with its
// parameters and the cached release level of the component's server code.
#include "CDocument.h"
#include "CString.h"

class CWnd;

// The server code's level from its QZKMVRM data area; filled while the timestamp is set.
struct ServerLevelRecord
{
    int m_iVRM = 0;          // "V7R5M0" gives 750
    CString m_strVRM;        // positions 0-5
    CString m_strSecond;     // positions 9-14
    CString m_strBuild;      // positions 17-21
    CString m_strBuildStamp; // positions 23-41, yyyy-mm-dd-hh.mm.ss
};

// What Initialize copies into the document.
struct ComponentDocInit
{
    UINT m_iComponentType = 1;
    BYTE m_bOption = FALSE;
    CString m_strSystemName;
    CString m_strUserName;
    CString m_strLibraryFilter;
    CString m_strCollectionFilter;
    CString m_strFilter3;
    BYTE m_bVKFeatures = FALSE;
    BYTE m_bGVFeatures = FALSE;
    CString m_strSystemType;
    CWnd* m_pTreeWnd = nullptr;
    CWnd* m_pListWnd = nullptr;
};

// The system type of a Pellor host, whose type 11 component has its own name.
inline constexpr char kPellorSystemType[] = "Pellor";

class CVantrelComponentDoc : public CDocument
{
    DECLARE_DYNCREATE(CVantrelComponentDoc)
public:
    static constexpr int kWorkWithParms = 10;

    CVantrelComponentDoc();

    void Initialize(const ComponentDocInit& init);
    // As Initialize with the other document's settings, its option only for component 5.
    void InitializeFrom(const CVantrelComponentDoc& other);
    // A new document of the source's component type (its option only for type 5), system and
    // user, for a merged window's copy of an explorer window; null for another document.
    static CDocument* CopyForPane(CDocument* source);
    // What a folder's child takes of its parent's document: InitializeFrom's settings, the
    // title and the work-with kind with its parameters.
    void CopySettingsFrom(const CVantrelComponentDoc& other);
    // Every field of the other document (its views and file aside).
    void CopyAllFrom(const CVantrelComponentDoc& other);
    void SetComponentType(UINT type, const CString& systemType);
    void SetSystem(const CString& system, const CString& systemType);
    BOOL IsHalvosSystem() const;
    BOOL IsLocalComponent() const;
    void SetListWnd(CWnd* window) { m_pListWnd = window; }
    void SetTreeWnd(CWnd* window) { m_pTreeWnd = window; }
    // FALSE on a system that is no Halvos host; else both feature sets are usable.
    BOOL SetPartitionFeatureFlags();
    // Stores the parameters and builds the title of the work-with kind.
    CString BuildSearchTitle(const CString& p1, const CString& p2, const CString& p3, const CString& p4,
                             const CString& p5, const CString& p6, const CString& p7, const CString& p8,
                             const CString& p9, const CString& p10);
    // The cached level, read from the host when asked or while unknown; null without a
    // connection to the system.
    ServerLevelRecord* GetServerVRM(BOOL refresh);
    // The document is never saved: the user is told so.
    virtual BOOL DoFileSave();

    // The data area's value split into the record; FALSE (fields emptied) under 38 characters.
    static BOOL ParseServerLevel(const CString& value, ServerLevelRecord& record);

    CString m_strSystemName;
    CString m_strUserName;
    CString m_strTitle;
    CString m_strLibraryFilter;
    CString m_strCollectionFilter;
    CString m_strSystemType;
    CString m_strFilter3;
    CString m_strWorkWithKind;
    CString m_strWorkWithParm[kWorkWithParms];
    UINT m_iComponentType = 1;
    BYTE m_bOption = FALSE;
    CString m_strComponentName;
    CString m_strComponentCode;
    ServerLevelRecord m_ServerLevel;
    BYTE m_bVKFeatures = FALSE;
    BYTE m_bGVFeatures = FALSE;
    CWnd* m_pTreeWnd = nullptr;
    CWnd* m_pListWnd = nullptr;

private:
    void SetComponentNames();
    template <class Settings> void TakeSettings(const Settings& from, BYTE option);
};

#pragma once
// The device folders under a partition's configuration summary: a disk and its views, a
// physical fibre channel adapter and its virtual ones, a shared ethernet adapter.
#include "Folder.h"

#include <vector>

class CZebrunHelper;

// The helper of the folder's system and component type, no owner window; null without the layer.
std::unique_ptr<CZebrunHelper> MakeDeviceHelper(CFolder& folder);
// Whether the folder's document names a Pellor server (system type "PELLOR", any case).
bool IsPellorDocument(const CFolder& folder);
// One row of type 472 per line of the command's output, split at commas when asked; false
// when the command does not run.
bool RunCommandToDataRows(CFolder& folder, const CString& command, bool splitColumns);

class CFolderPV : public CFolder
{
    DECLARE_DYNAMIC(CFolderPV)
public:
    CFolderPV(CFolder* parent, int viewKind, const std::vector<CString>& fields);

    virtual int BuildViews();
    virtual int RunCommandToRows(const CString& command);
    void SetupListColumns(CVirtualList* list) override;
    int GetImageIndex() const override { return 5176; }
    // Opened from the tree and by a double click: its list is built on the partition.
    bool IsExplorable() override { return true; }
    CString GetNameColumnCaption() const override { return "Data"; }
    BOOL BuildList() override;
    // The caption of a view kind 1 to 6; "" for another.
    static CString ViewCaption(int viewKind);
    // The command of a view kind 1 to 6 without the disk's name; "" for another.
    static CString ViewCommand(int viewKind);

    CString m_strName;
    CString m_strSecond;
    int m_iViewKind = 0;
};

class CFolderPFC : public CFolder
{
    DECLARE_DYNAMIC(CFolderPFC)
public:
    CFolderPFC(CFolder* parent, const CString& config);

    void SetupListColumns(CVirtualList* list) override;
    CString GetNameColumnCaption() const override { return "Virtual fiber channel"; }
    int GetImageIndex() const override { return 5176; }
    // Opened from the tree and by a double click: its list is built on the partition.
    bool IsExplorable() override { return true; }
    BOOL BuildList() override;

    CString m_strConfig;
};

class CFolderVFC : public CFolder
{
    DECLARE_DYNAMIC(CFolderVFC)
public:
    explicit CFolderVFC(CFolder* parent);

    void SetupListColumns(CVirtualList* list) override;
    CString GetNameColumnCaption() const override { return "Data"; }
    int GetImageIndex() const override { return 5176; }
    // Opened from the tree and by a double click: its list is built on the partition.
    bool IsExplorable() override { return true; }
    BOOL BuildList() override;
};

class CFolderSEA : public CFolder
{
    DECLARE_DYNAMIC(CFolderSEA)
public:
    CFolderSEA(CFolder* parent, const std::vector<CString>& fields);

    virtual int RunCommandToRows(const CString& command);
    void SetupListColumns(CVirtualList* list) override;
    int GetImageIndex() const override { return 5176; }
    // Opened from the tree and by a double click: its list is built on the partition.
    bool IsExplorable() override { return true; }
    BOOL BuildList() override;

    CString m_strName;
    std::vector<CString> m_vecCaptions{"Attribute", "Value", "Description"};
};

// The lines of a text that end with a line feed (without it); a last line without one is left out.
std::vector<CString> CompleteLines(const CString& text);
// The text before the line's first blank; the whole line when it has none.
CString FirstWord(const CString& line);

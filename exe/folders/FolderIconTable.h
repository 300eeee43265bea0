#pragma once
// The icon of every folder type: resource ids of the resource library, indexed by folder
// type, filled on first use and never changed. The tree and the list turn it into their
// image lists in table order. User-interface thread.
#include <vector>

class CFolderIconTable
{
public:
    static constexpr int kFolderTypes = 943;

    static const std::vector<int>& GetFolderIconTable();
    // The icon of a type; the default for types outside the table.
    static int GetFolderIcon(int folderType);

private:
    static std::vector<int>& Table();
    static void BuildFolderIconTable();
    static void PadFolderIconTable(int size);
};

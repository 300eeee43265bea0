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
    // The icons folders answer as their own; an image list holds them after the table's.
    static const std::vector<int>& GetOwnFolderIcons();
    // The image of a folder of that table position whose own icon is ownIcon (0: none):
    // past the table for a known own icon, else the table position.
    static int GetImage(int tablePosition, int ownIcon);

private:
    static std::vector<int>& Table();
    static void BuildFolderIconTable();
    static void PadFolderIconTable(int size);
};

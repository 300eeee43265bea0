#pragma once
// The dialogs the tree runs for collections, as their subsystems register them: the copy
// or move of a collection to a library and the save-file transfer of collections. Until
// one is registered the command says it is not there yet.
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <vector>

class CFolder;
class CImageList;
class CVantrelTreeView;

struct CopyCollectionRequest
{
    CString name;
    std::vector<CFolder*> folders;
    CImageList* images = nullptr;
    CVantrelTreeView* tree = nullptr;
    CString value;
    BOOL move = FALSE;
};
// What the copy dialog chose on OK.
struct CopyCollectionChoice
{
    CString library;
    CString collection;
    int option = 0;
};
// Modal; IDOK with the choice filled, else IDCANCEL.
using CopyCollectionDialog = std::function<INT_PTR(const CopyCollectionRequest& request, CopyCollectionChoice& choice)>;
void SetCopyCollectionDialog(CopyCollectionDialog dialog);
CopyCollectionDialog GetCopyCollectionDialog();

// Modal over the system's collection folders in the mode (0 save file, 1 transfer) and
// kind; IDOK when it queued its commands on the remote command queue.
using TransferCollectionDialog =
    std::function<INT_PTR(const CString& system, const std::vector<CFolder*>& folders, CImageList* images,
                          CVantrelTreeView* tree, int componentType, int mode, int kind)>;
void SetTransferCollectionDialog(TransferCollectionDialog dialog);
TransferCollectionDialog GetTransferCollectionDialog();

#pragma once
// The collections list of a minor component's library: one statement, one collection
// folder per row until an empty name, at most `LimitCollections2` rows.
#include "CString.h"

#include <functional>

class CCachedRowReader;
class CFolder;
class CFolderLib;

// Makes the collection folder of the current row; null ends the list.
using MinorCollectionMaker = std::function<CFolder*(const CCachedRowReader& field)>;

BOOL BuildMinorCollections(CFolderLib& library, const CString& statement, const MinorCollectionMaker& make);

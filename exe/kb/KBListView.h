#pragma once
// The knowledge base's list: documents, links and users of the folder the tree selects.
#include "VantrelListView.h"

class CKBListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CKBListView)
};

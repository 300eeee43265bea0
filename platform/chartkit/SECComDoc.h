#pragma once
// The foundation library's document base of the chart documents.
#include "CDocument.h"

class SECComDoc : public CDocument
{
    DECLARE_DYNCREATE(SECComDoc)
};

#include "CGraphDoc.h"

IMPLEMENT_DYNCREATE(CGraphDoc, SECComDoc)

#pragma once
// The sub-query blocks a report's SQL carries in comment lines:
//   --nn--HEADER<caption>
//   --nn--<statement>
//   --nn--END
// numbered 00 upward. Each opens as a report of its own from the report's context menu.
#include "CString.h"
#include "SubQueryBlock.h"

#include <vector>


// The blocks in number order; numbering stops at the first number without its header or
// end, and a block with an empty caption is left out but keeps its number.
std::vector<CSubQueryBlock> CollectSubQueryBlocks(const CString& sql);

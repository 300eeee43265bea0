#pragma once
// Resource ids of the SQL performance windows in the resource library.

// The row menu of plan-cache and SQL monitor reports, beside the list views' 5050.
constexpr unsigned int IDR_PC_CONTEXT_MENU = 5312;

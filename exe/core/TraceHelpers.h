#pragma once
// Small readers the trace collections share: the release of trace data, the processor
// models that carry the plus suffix and the day of the week of a timestamp.
#include "CString.h"

// "V7R5M0" as "750"; three digits as they stand; "" otherwise.
CString GetTraceDataVRM(const CString& release);
// The machine type and model ("9080-MHE") is one of the models whose processor
// generation text takes "+".
bool GetProcessorPlusSuffix(const CString& typeAndModel);
// The day of the week of a host timestamp ("Monday"); "" when it holds no time.
CString GetDayOfWeekText(const CString& timestamp);

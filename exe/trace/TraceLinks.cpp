#include "TraceLinks.h"

TraceLinks& GetTraceLinks()
{
    static TraceLinks links;
    return links;
}

#pragma once
// The graph row of the user-defined reports database: the 46 values of a graph in the
// order of the QAZKMGPH columns, ready for an INSERT that names no columns.
#include "ReportDefinitionLink.h"

class CVantrelGraphDefinition;

// The values joined by ", "; texts quoted with their apostrophes doubled, axis titles
// without apostrophes.
CString BuildUserGraphRowValues(const CVantrelGraphDefinition& graph, const CUserGraphRowValues& values);
// A stacked filter as its row writes it: 5 gives "5", 2.5 "2.50", 0.5 ".50", empty "0".
CString StackedFilterText(const CString& filter);

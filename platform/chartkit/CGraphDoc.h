#pragma once
// A document that holds a graph: its views draw it.
#include "SECComDoc.h"
#include "SRGraph.h"

class CGraphDoc : public SECComDoc
{
    DECLARE_DYNCREATE(CGraphDoc)
public:
    SRGraph* GetGraph() { return &m_graph; }

protected:
    SRGraph m_graph;
};
